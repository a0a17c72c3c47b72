//
// PluginActions.cpp - helpers for the action handlers of the plugin
//
#include "PluginActions.h"

namespace PluginActions
{
    const wchar_t* ContinueModeText(PluginContinueMode mode)
    {
        switch (mode)
        {
            case pcmContinueProcessingCurrentActionType: return L"continue processing";
            case pcmStopProcessingCurrentActionType:     return L"stop processing";
        }
        return L"unknown";
    }

    bool IsSameChannel(const VlmPLC::TPlcMediaChannelID& first, const VlmPLC::TPlcMediaChannelID& second)
    {
        return first.id == second.id;
    }

    bool ConcernsLocalChannel(const VlmPLC::TPlcMediaChannelID& channel, unsigned int localChannel)
    {
        return channel.localChannel == localChannel;
    }
}
