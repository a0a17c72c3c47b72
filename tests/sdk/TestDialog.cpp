// A settings dialog library for the test host's dialog mode: it exports what a generated dialog
// project exports, and in place of a window it does what a user would do in the dialog: it reads
// the device's settings, changes two of them and confirms.
#include <VlmRecPlugin.h>
#include <VlmPluginDialog.h>

// The texts the library hands out: UTF-16 as VlmChar is, wchar_t on Windows and char16_t here
static const VlmChar kSerialNumber[] = {'T', 'e', 's', 't', 'S', 'e', 'r', 'i', 'a', 'l', 0};
static const VlmChar kDialogName[] = {'T', 'e', 's', 't', 'D', 'i', 'a', 'l', 'o', 'g', 0};

VLM_DIALOG_ENTRY void __stdcall GetPluginDialogInfo(PluginDialogInfo* info)
{
    info->framework          = VlmMediaPlugins::pfMFC;
    info->pluginSerialNumber = kSerialNumber;
    info->dialogName         = kDialogName;
}

VLM_DIALOG_ENTRY bool __stdcall ShowPluginSettingsDialog(void* /*parentWindow*/, IPluginSettings* settings)
{
    ReadWritePluginSettings values(settings);
    values.WriteInt(L"Port", values.ReadInt(L"Port", 0) + 1);
    values.WriteString(L"Host", L"dialog.local");
    return true;
}
