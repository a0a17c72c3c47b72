//
// PluginActionsDispatcher.h - the actions of the host in a plugin
//
// An action travels as its name and its typed parameters (IPluginActionMessage, one
// PluginActionParameter per parameter). PluginActionsDispatcher decodes the pending actions of
// a device and calls one virtual handler per action: On + action name for the plugin's local
// actions, OnHook + action name for the global actions that the device hooks (see
// EnableHookActions). A plugin derives its dispatcher from it and overrides the handlers of the
// actions it handles; every other action goes to OnUnregisteredMessage. PluginActionSender
// sends actions to the host.
//
// The decoding (DecodeAndDispatch) is in VlmRecPluginSDK.cpp, which every plugin project
// compiles.
//
#ifndef PLUGIN_ACTIONS_DISPATCHER_H
#define PLUGIN_ACTIONS_DISPATCHER_H

#include "VlmMediaPlugin.h"
#include "VlmPLCTypes.h"

// What a handler returns: whether further handlers of the same action type are to be called
enum PluginContinueMode
{
    pcmContinueProcessingCurrentActionType = 0,
    pcmStopProcessingCurrentActionType     = 1
};

namespace VlmMediaPlugins
{
    using namespace VlmPLC;

    //
    // \class PluginActionsDispatcher
    // \brief Base class of the action dispatcher of a plugin
    //
    class PluginActionsDispatcher
    {
    public:
        PluginActionsDispatcher() : currentMessage(0), unhandledAction(false) {}
        virtual ~PluginActionsDispatcher() {}

        // Dispatches all pending actions of the device (after peNewActions)
        void DispatchAction(IPluginDeviceFunctions* device)
        {
            if (device == 0)
                return;
            IPluginActionMessage* message = 0;
            while (device->GetNextAction(&message) == S_OK && message != 0)
            {
                IPluginActionMessage* previous = currentMessage;
                currentMessage = message;
                DecodeAndDispatch(message);
                currentMessage = previous;
                message->Release();
                message = 0;
            }
        }

        // Called for every action whose handler the derived class does not override, and for
        // every action that cannot be decoded
        virtual PluginContinueMode OnUnregisteredMessage(IPluginActionMessage* /*message*/)
        {
            return pcmContinueProcessingCurrentActionType;
        }

        // Decodes the parameters of one action and calls its handler; tells the host which
        // handler received it (IPluginActionMessage::AcknowledgeAction)
        VLM_SDK_API PluginContinueMode DecodeAndDispatch(IPluginActionMessage* message);

    protected:
        // What a handler that the derived class does not override does: it hands the action
        // to OnUnregisteredMessage
        PluginContinueMode OnUnhandledAction()
        {
            unhandledAction = true;
            return OnUnregisteredMessage(currentMessage);
        }

    private:
        PluginActionsDispatcher(const PluginActionsDispatcher&);
        PluginActionsDispatcher& operator=(const PluginActionsDispatcher&);

        IPluginActionMessage* currentMessage;  // The action being dispatched
        bool                  unhandledAction; // The handler of the current action was not overridden

    public:
        // ---- One handler per action ----
        // The declarations are generated from the action catalog of the project creator.
#include "PluginActionsHandlers.h"
    };
}

//
// \class PluginActionSender
// \brief Sends actions from the media data loop of a device to the host
//
// Usage:
//     PluginActionParameter parameters[1];
//     PluginActionSender::SetInt32(parameters[0], L"Channel", 2);
//     sender.SendAction(L"CustomAction", 1, parameters);
//
class PluginActionSender
{
public:
    explicit PluginActionSender(IPluginMediaStreamerBase* streamerInit)
      : streamer(streamerInit)
    {
        if (streamer != 0)
            streamer->AddRef();
    }

    ~PluginActionSender()
    {
        if (streamer != 0)
            streamer->Release();
    }

    // Sends an action; parameters may be 0 when parameterCount is 0
    bool SendAction(const VlmText& actionName, unsigned int parameterCount, const PluginActionParameter* parameters)
    {
        return streamer != 0 && !FAILED(streamer->SendAction(actionName, parameterCount, parameters));
    }

    // Fill one parameter record; the name and text must outlast the call of SendAction
    static void SetInt32(PluginActionParameter& parameter, const VlmChar* name, __int32 value)
    {
        Clear(parameter, name, pvkInt32);
        parameter.integerValue = value;
    }

    static void SetInt64(PluginActionParameter& parameter, const VlmChar* name, __int64 value)
    {
        Clear(parameter, name, pvkInt64);
        parameter.integerValue = value;
    }

    static void SetDouble(PluginActionParameter& parameter, const VlmChar* name, double value)
    {
        Clear(parameter, name, pvkDouble);
        parameter.doubleValue = value;
    }

    static void SetBool(PluginActionParameter& parameter, const VlmChar* name, bool value)
    {
        Clear(parameter, name, pvkBool);
        parameter.integerValue = value ? 1 : 0;
    }

    static void SetText(PluginActionParameter& parameter, const VlmChar* name, const VlmChar* value)
    {
        Clear(parameter, name, pvkText);
        parameter.text = value;
    }

    // A record of the SDK (TPlcMediaChannelID, TQLibDateTime, ...) of the given kind
    static void SetRecord(PluginActionParameter& parameter, const VlmChar* name, PluginValueKind kind,
                          const void* value, unsigned int size)
    {
        Clear(parameter, name, kind);
        parameter.data = value;
        parameter.size = size;
    }

private:
    PluginActionSender(const PluginActionSender&);
    PluginActionSender& operator=(const PluginActionSender&);

    static void Clear(PluginActionParameter& parameter, const VlmChar* name, PluginValueKind kind)
    {
        memset(&parameter, 0, sizeof(parameter));
        parameter.name = name;
        parameter.kind = kind;
    }

    IPluginMediaStreamerBase* streamer;
};

#endif // PLUGIN_ACTIONS_DISPATCHER_H
