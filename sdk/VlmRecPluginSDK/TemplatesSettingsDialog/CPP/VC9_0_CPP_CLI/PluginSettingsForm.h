//
// PluginSettingsForm.h - the settings form of {projectname}
//
#pragma once

#include <vcclr.h>
#include <VlmPluginDialog.h>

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
            buttonOK->Location     = Drawing::Point(120, 64);

            buttonCancel->Text         = L"Cancel";
            buttonCancel->DialogResult = Windows::Forms::DialogResult::Cancel;
            buttonCancel->Location     = Drawing::Point(204, 64);

            Text            = L"{pluginname}";
            ClientSize      = Drawing::Size(292, 100);
            FormBorderStyle = Windows::Forms::FormBorderStyle::FixedDialog;
            StartPosition   = FormStartPosition::CenterScreen;
            AcceptButton    = buttonOK;
            CancelButton    = buttonCancel;
            Controls->Add(labelSerialNumber);
            Controls->Add(buttonOK);
            Controls->Add(buttonCancel);
        }

        IPluginSettings* settings;   // Settings of the plugin device, owned by the host
        Label^  labelSerialNumber;
        Button^ buttonOK;
        Button^ buttonCancel;
    };
}
