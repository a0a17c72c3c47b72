//
// PluginActionsDispatcher.h - the actions of the host in a plugin
//
// PluginActionsDispatcher decodes the pending actions of a device and calls one virtual handler
// per action: On + action name for the plugin's local actions, OnHook + action name for the
// global actions that the device hooks (see EnableHookActions). A plugin derives its dispatcher
// from it and overrides the handlers of the actions it handles; every other action goes to
// OnUnregisteredMessage. PluginActionSender sends actions to the host.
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

//
// \interface IPluginActionMessage
// \brief One pending action
//
struct __declspec(uuid("0A47D93E-F826-45B1-BC9F-36E85AD317F8")) IPluginActionMessage : public IUnknown
{
    // Name of the action, e.g. CameraDayNightMode
    virtual HRESULT __stdcall GetActionName(BSTR* name) = 0;
    // Whether the action is a hooked global action (else a local action of the plugin)
    virtual bool __stdcall IsHooked() = 0;
    // The local channel of the plugin device that a local action concerns
    virtual unsigned int __stdcall GetLocalChannel() = 0;
    // The action as XML in UTF-8, parameters included
    virtual HRESULT __stdcall GetActionXml(BSTR* xml) = 0;
};

//
// \interface IPluginActionParameters
// \brief The parameters of an action to be sent
//
struct __declspec(uuid("1B58EA4F-0937-46C2-8DA0-47F96BE42809")) IPluginActionParameters : public IUnknown
{
    virtual HRESULT __stdcall SetParameter(const wchar_t* name, const wchar_t* value) = 0;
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
        PluginActionsDispatcher() : currentMessage(0) {}
        virtual ~PluginActionsDispatcher() {}

        // Dispatches all pending actions of the device (after peNewActions)
        void DispatchAction(IPluginDeviceFunctions* device)
        {
            if (device == 0)
                return;
            IPluginActionMessage* message = 0;
            while (device->GetNextAction(&message) == 0 && message != 0)
            {
                currentMessage = message;
                DecodeAndDispatch(message);
                currentMessage = 0;
                message->Release();
                message = 0;
            }
        }

        // Called for every action whose handler the derived class does not override
        virtual PluginContinueMode OnUnregisteredMessage(IPluginActionMessage* /*message*/)
        {
            return pcmContinueProcessingCurrentActionType;
        }

    protected:
        // Decodes the parameters of one action and calls its handler (SDK library)
        VLM_SDK_API PluginContinueMode DecodeAndDispatch(IPluginActionMessage* message);

        // What a handler that the derived class does not override does: it hands the action
        // to OnUnregisteredMessage
        PluginContinueMode OnUnhandledAction()
        {
            return OnUnregisteredMessage(currentMessage);
        }

    private:
        PluginActionsDispatcher(const PluginActionsDispatcher&);
        PluginActionsDispatcher& operator=(const PluginActionsDispatcher&);

        IPluginActionMessage* currentMessage; // The action being dispatched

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

    // Sends an action; parameters may be 0 for an action without parameters
    bool SendAction(const wchar_t* actionName, IPluginActionParameters* parameters)
    {
        return streamer != 0 && !FAILED(streamer->SendAction(actionName, parameters));
    }

private:
    PluginActionSender(const PluginActionSender&);
    PluginActionSender& operator=(const PluginActionSender&);

    IPluginMediaStreamerBase* streamer;
};

#endif // PLUGIN_ACTIONS_DISPATCHER_H
