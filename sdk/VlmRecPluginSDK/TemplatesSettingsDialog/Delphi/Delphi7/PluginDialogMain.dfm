object PluginSettingsForm: TPluginSettingsForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = '{pluginname}'
  ClientHeight = {dialogHeight}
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
{dialogSettingObjects}
  object ButtonOK: TButton
    Left = 149
    Top = {dialogButtonTop}
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    OnClick = ButtonOKClick
  end
  object ButtonCancel: TButton
    Left = 230
    Top = {dialogButtonTop}
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
  end
end
