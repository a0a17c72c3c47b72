//
// PluginSettingsForm.h - the settings form of {projectname}
//
#pragma once

#include <vcclr.h>
#include <VlmPluginDialog.h>

// The Windows headers name a function MessageBox as well; here it is the class of Windows Forms
#ifdef MessageBox
#undef MessageBox
#endif

namespace {projectname}
{
    using namespace System;
    using namespace System::Windows::Forms;

    //
    // \class PluginSettingsForm
    // \brief Edits the settings of the plugin device {serialnumber}
    //
    public ref class PluginSettingsForm : public Form
    {
    public:
        PluginSettingsForm(IPluginSettings* settingsInit)
          : settings(settingsInit)
        {
            InitializeComponent();
            ShowSettings();
        }

    private:
        void InitializeComponent()
        {
            labelSerialNumber = gcnew Label();
            buttonOK          = gcnew Button();
            buttonCancel      = gcnew Button();

            labelSerialNumber->Text     = L"Serial number: {serialnumber}";
            labelSerialNumber->Location = Drawing::Point(12, 12);
            labelSerialNumber->AutoSize = true;

            buttonOK->Text         = L"OK";
            buttonOK->DialogResult = Windows::Forms::DialogResult::OK;
            buttonOK->Location     = Drawing::Point(120, {dialogButtonTop});
            buttonOK->Click       += gcnew EventHandler(this, &PluginSettingsForm::OnOK);

            buttonCancel->Text         = L"Cancel";
            buttonCancel->DialogResult = Windows::Forms::DialogResult::Cancel;
            buttonCancel->Location     = Drawing::Point(204, {dialogButtonTop});

            Text            = L"{pluginname}";
            ClientSize      = Drawing::Size(292, {dialogHeight});
            FormBorderStyle = Windows::Forms::FormBorderStyle::FixedDialog;
            StartPosition   = FormStartPosition::CenterScreen;
            AcceptButton    = buttonOK;
            CancelButton    = buttonCancel;
            Controls->Add(labelSerialNumber);
{dialogSettingControls}
            Controls->Add(buttonOK);
            Controls->Add(buttonCancel);
        }

        void ShowSettings()
        {
            ReadWritePluginSettings values(settings);
{dialogSettingReads}
        }

        void OnOK(Object^ sender, EventArgs^ e)
        {
{dialogSettingChecks}
            ReadWritePluginSettings values(settings);
{dialogSettingWrites}
        }

        static void ShowInt(TextBox^ edit, __int32 value)
        {
            edit->Text = value.ToString();
        }

        static void ShowDouble(TextBox^ edit, double value)
        {
            // "R": the text reads back as the same number
            edit->Text = value.ToString(L"R");
        }

        static void ShowString(TextBox^ edit, const ReadWritePluginSettings& values, const wchar_t* name, const wchar_t* defaultValue)
        {
            CComBSTR value;
            if (values.ReadString(name, &value))
                edit->Text = gcnew String(static_cast<BSTR>(value));
            else
                edit->Text = gcnew String(defaultValue);
        }

        static void WriteText(ReadWritePluginSettings& values, const wchar_t* name, TextBox^ edit)
        {
            pin_ptr<const wchar_t> text = PtrToStringChars(edit->Text);
            values.WriteString(name, text);
        }

        // True when the edit holds a number of the setting's type; otherwise says so and keeps the form open
        bool CheckInt(TextBox^ edit, const wchar_t* name)
        {
            __int32 value = 0;
            if (Int32::TryParse(edit->Text, value))
                return true;
            RefuseValue(edit, name, L"a whole number");
            return false;
        }

        bool CheckDouble(TextBox^ edit, const wchar_t* name)
        {
            double value = 0;
            if (Double::TryParse(edit->Text, value))
                return true;
            RefuseValue(edit, name, L"a number");
            return false;
        }

        void RefuseValue(TextBox^ edit, const wchar_t* name, String^ expected)
        {
            MessageBox::Show(this, String::Format(L"The setting \"{0}\" needs {1}.", gcnew String(name), expected), Text,
                             MessageBoxButtons::OK, MessageBoxIcon::Exclamation);
            DialogResult = Windows::Forms::DialogResult::None;
            edit->Focus();
        }

        IPluginSettings* settings;   // Settings of the plugin device, owned by the host
        Label^  labelSerialNumber;
{dialogSettingFields}
        Button^ buttonOK;
        Button^ buttonCancel;
    };
}
