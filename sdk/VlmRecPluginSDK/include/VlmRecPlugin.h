//
// VlmRecPlugin.h - the Velmorand recording plugin SDK
//
// Include this header in the sources of a plugin; the include path of the plugin projects
// names the SDK's include directory. Every plugin project also compiles the SDK's one source
// file, VlmRecPluginSDK.cpp, from the same directory: it decodes the actions for the handlers.
//
#ifndef VLM_REC_PLUGIN_H
#define VLM_REC_PLUGIN_H

#include "VlmPluginPlatform.h"
#include "VlmPluginInterfaces.h"
#include "VlmMediaPlugin.h"
#include "VlmPluginSettings.h"
#include "VlmDBI.h"
#include "VlmPLCTypes.h"
#include "PluginActionsDispatcher.h"

#endif // VLM_REC_PLUGIN_H
