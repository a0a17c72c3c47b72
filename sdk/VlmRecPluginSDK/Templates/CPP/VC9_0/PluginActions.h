//
// PluginActions.h - helpers for the action handlers of the plugin
//
// The main source includes this header when the plugin handles actions; the project compiles
// PluginActions.cpp when the plugin handles local actions.
//
#ifndef PLUGIN_ACTIONS_H
#define PLUGIN_ACTIONS_H

#include <PluginActionsDispatcher.h>

namespace PluginActions
{
    // Text of a continue mode, e.g. for trace output
    const wchar_t* ContinueModeText(PluginContinueMode mode);

    // Whether two media channel IDs name the same channel
    bool IsSameChannel(const VlmPLC::TPlcMediaChannelID& first, const VlmPLC::TPlcMediaChannelID& second);

    // Whether an action that names a media channel concerns the given local channel of the plugin
    bool ConcernsLocalChannel(const VlmPLC::TPlcMediaChannelID& channel, unsigned int localChannel);
}

#endif // PLUGIN_ACTIONS_H
