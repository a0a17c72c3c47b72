//
// AssemblyInfo.cpp - assembly attributes of {projectname}
//
using namespace System;
using namespace System::Reflection;
using namespace System::Runtime::InteropServices;

[assembly:AssemblyTitleAttribute("{projectname}")];
[assembly:AssemblyDescriptionAttribute("Settings dialog of the Velmorand recording plugin {pluginname}, serial number {serialnumber}")];
[assembly:AssemblyProductAttribute("{projectname}")];
[assembly:AssemblyVersionAttribute("1.0.*")];
[assembly:ComVisible(false)];
[assembly:CLSCompliantAttribute(true)];
