object PluginSettingsForm: TPluginSettingsForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = '{pluginname}'
  ClientHeight = 121
  ClientWidth = 321
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object LabelSerialNumber: TLabel
    Left = 16
    Top = 16
    Width = 289
    Height = 13
    AutoSize = False
    Caption = 'Serial number: {serialnumber}'
  end
  object LabelName: TLabel
    Left = 16
    Top = 44
    Width = 31
    Height = 13
    Caption = 'Name:'
  end
  object EditName: TEdit
    Left = 72
    Top = 40
    Width = 233
    Height = 21
    TabOrder = 0
  end
  object ButtonOK: TButton
    Left = 149
    Top = 84
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = ButtonOKClick
  end
  object ButtonCancel: TButton
    Left = 230
    Top = 84
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
end
