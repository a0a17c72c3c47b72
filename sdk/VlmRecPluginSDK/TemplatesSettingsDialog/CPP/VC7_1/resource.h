//
// resource.h - resource identifiers of {projectname}
//
#define IDD_PLUGIN_SETTINGS             100
#define IDC_SERIAL_NUMBER               1001
// One edit per declared setting
{dialogSettingIds}
