//
// PluginActionsDecoders.h - one decoder per action, for DecodeAndDispatch
//
// Included only by VlmRecPluginSDK.cpp. Each decoder takes the parameters of its action by
// name, in the types of the handler, and calls the local or the hooked handler; it returns
// false when a parameter is missing or of another kind, or when a binary buffer and its size
// parameter do not agree. Generated from the action catalog of the project creator: do not
// edit.
//

// BlockingFilterActivate
static bool Decode_BlockingFilterActivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aFilter = TPlcResourceID();
    if (!(arguments.Get("Filter", aFilter)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookBlockingFilterActivate(aFilter)
                                : dispatcher.OnBlockingFilterActivate(aFilter);
    return true;
}

// BlockingFilterDeactivate
static bool Decode_BlockingFilterDeactivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aFilter = TPlcResourceID();
    if (!(arguments.Get("Filter", aFilter)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookBlockingFilterDeactivate(aFilter)
                                : dispatcher.OnBlockingFilterDeactivate(aFilter);
    return true;
}

// CustomAction
static bool Decode_CustomAction(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aInt = 0;
    const wchar_t* aString = 0;
    if (!(arguments.Get("Int", aInt)
        && arguments.GetText("String", aString, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCustomAction(aInt, aString)
                                : dispatcher.OnCustomAction(aInt, aString);
    return true;
}

// DatabaseRecordingInfoRing
static bool Decode_DatabaseRecordingInfoRing(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcDatabaseRing aDatabaseRing = PlcDatabaseRing();
    bool aNoVideoRecording = false;
    bool aNoAudioRecording = false;
    bool aNoRecordingAtAll = false;
    double aVideoSamplesPerSecond = 0;
    double aVideoMBPerSecond = 0;
    double aAudioSamplesPerSecond = 0;
    double aAudioMBPerSecond = 0;
    double aWriteWaitTimesPercent = 0;
    __int64 aRingCapacity = 0;
    OptionalArgument<TQLibDateTime > aOldestItem;
    OptionalArgument<double > aRecordingDepth;
    OptionalArgument<__int64 > aEstimatedRequiredCapacity;
    if (!(arguments.GetEnum("DatabaseRing", aDatabaseRing)
        && arguments.Get("NoVideoRecording", aNoVideoRecording)
        && arguments.Get("NoAudioRecording", aNoAudioRecording)
        && arguments.Get("NoRecordingAtAll", aNoRecordingAtAll)
        && arguments.Get("VideoSamplesPerSecond", aVideoSamplesPerSecond)
        && arguments.Get("VideoMBPerSecond", aVideoMBPerSecond)
        && arguments.Get("AudioSamplesPerSecond", aAudioSamplesPerSecond)
        && arguments.Get("AudioMBPerSecond", aAudioMBPerSecond)
        && arguments.Get("WriteWaitTimesPercent", aWriteWaitTimesPercent)
        && arguments.Get("RingCapacity", aRingCapacity)
        && arguments.Get("OldestItem", aOldestItem)
        && arguments.Get("RecordingDepth", aRecordingDepth)
        && arguments.Get("EstimatedRequiredCapacity", aEstimatedRequiredCapacity)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDatabaseRecordingInfoRing(aDatabaseRing, aNoVideoRecording, aNoAudioRecording, aNoRecordingAtAll, aVideoSamplesPerSecond, aVideoMBPerSecond, aAudioSamplesPerSecond, aAudioMBPerSecond, aWriteWaitTimesPercent, aRingCapacity, aOldestItem.pointer, aRecordingDepth.pointer, aEstimatedRequiredCapacity.pointer)
                                : dispatcher.OnDatabaseRecordingInfoRing(aDatabaseRing, aNoVideoRecording, aNoAudioRecording, aNoRecordingAtAll, aVideoSamplesPerSecond, aVideoMBPerSecond, aAudioSamplesPerSecond, aAudioMBPerSecond, aWriteWaitTimesPercent, aRingCapacity, aOldestItem.pointer, aRecordingDepth.pointer, aEstimatedRequiredCapacity.pointer);
    return true;
}

// DatabaseRecordingInfoTotal
static bool Decode_DatabaseRecordingInfoTotal(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    bool aNoVideoRecording = false;
    bool aNoAudioRecording = false;
    bool aNoRecordingAtAll = false;
    double aVideoSamplesPerSecond = 0;
    double aVideoMBPerSecond = 0;
    double aAudioSamplesPerSecond = 0;
    double aAudioMBPerSecond = 0;
    double aWriteWaitTimesPercent = 0;
    __int64 aTotalCapacity = 0;
    OptionalArgument<__int64 > aFreeCapacity;
    if (!(arguments.Get("NoVideoRecording", aNoVideoRecording)
        && arguments.Get("NoAudioRecording", aNoAudioRecording)
        && arguments.Get("NoRecordingAtAll", aNoRecordingAtAll)
        && arguments.Get("VideoSamplesPerSecond", aVideoSamplesPerSecond)
        && arguments.Get("VideoMBPerSecond", aVideoMBPerSecond)
        && arguments.Get("AudioSamplesPerSecond", aAudioSamplesPerSecond)
        && arguments.Get("AudioMBPerSecond", aAudioMBPerSecond)
        && arguments.Get("WriteWaitTimesPercent", aWriteWaitTimesPercent)
        && arguments.Get("TotalCapacity", aTotalCapacity)
        && arguments.Get("FreeCapacity", aFreeCapacity)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDatabaseRecordingInfoTotal(aNoVideoRecording, aNoAudioRecording, aNoRecordingAtAll, aVideoSamplesPerSecond, aVideoMBPerSecond, aAudioSamplesPerSecond, aAudioMBPerSecond, aWriteWaitTimesPercent, aTotalCapacity, aFreeCapacity.pointer)
                                : dispatcher.OnDatabaseRecordingInfoTotal(aNoVideoRecording, aNoAudioRecording, aNoRecordingAtAll, aVideoSamplesPerSecond, aVideoMBPerSecond, aAudioSamplesPerSecond, aAudioMBPerSecond, aWriteWaitTimesPercent, aTotalCapacity, aFreeCapacity.pointer);
    return true;
}

// DatabaseStarted
static bool Decode_DatabaseStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcDatabaseStatus aStatus = PlcDatabaseStatus();
    __int64 aTotalSize = 0;
    if (!(arguments.GetEnum("Status", aStatus)
        && arguments.Get("TotalSize", aTotalSize)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDatabaseStarted(aStatus, aTotalSize)
                                : dispatcher.OnDatabaseStarted(aStatus, aTotalSize);
    return true;
}

// EventRecordingChanged
static bool Decode_EventRecordingChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    if (!(arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventRecordingChanged(aEventID, aTypeID)
                                : dispatcher.OnEventRecordingChanged(aEventID, aTypeID);
    return true;
}

// EventStarted
static bool Decode_EventStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    OptionalArgument<__int64 > aForeignKey;
    if (!(arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.Get("ForeignKey", aForeignKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventStarted(aEventID, aTypeID, aForeignKey.pointer)
                                : dispatcher.OnEventStarted(aEventID, aTypeID, aForeignKey.pointer);
    return true;
}

// EventStopped
static bool Decode_EventStopped(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    if (!(arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventStopped(aEventID, aTypeID)
                                : dispatcher.OnEventStopped(aEventID, aTypeID);
    return true;
}

// FRCNotification
static bool Decode_FRCNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcFRCNotification aNotification = PlcFRCNotification();
    OptionalArgument<__int32 > aParam;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.GetEnum("Notification", aNotification)
        && arguments.Get("Param", aParam)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFRCNotification(aNotification, aParam.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnFRCNotification(aNotification, aParam.pointer, aDescription, aXMLInfo);
    return true;
}

// QUILMalarm
static bool Decode_QUILMalarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aAlarmCode = 0;
    bool aActive = false;
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("AlarmCode", aAlarmCode)
        && arguments.Get("Active", aActive)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookQUILMalarm(aChannel, aAlarmCode, aActive, aDescription)
                                : dispatcher.OnQUILMalarm(arguments.LocalChannel(), aChannel, aAlarmCode, aActive, aDescription);
    return true;
}

// InfoEvent
static bool Decode_InfoEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    const wchar_t* aText = 0;
    OptionalArgument<__int64 > aForeignKey;
    if (!(arguments.Get("TypeID", aTypeID)
        && arguments.GetText("Text", aText, false)
        && arguments.Get("ForeignKey", aForeignKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookInfoEvent(aTypeID, aText, aForeignKey.pointer)
                                : dispatcher.OnInfoEvent(aTypeID, aText, aForeignKey.pointer);
    return true;
}

// IPSwitchOperation
static bool Decode_IPSwitchOperation(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    IPSwitchOps aOperation = IPSwitchOps();
    const wchar_t* aAddress = 0;
    OptionalArgument<__int32 > aPort;
    if (!(arguments.GetEnum("Operation", aOperation)
        && arguments.GetText("Address", aAddress, false)
        && arguments.Get("Port", aPort)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIPSwitchOperation(aOperation, aAddress, aPort.pointer)
                                : dispatcher.OnIPSwitchOperation(aOperation, aAddress, aPort.pointer);
    return true;
}

// KillAllEvents
static bool Decode_KillAllEvents(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookKillAllEvents()
                                : dispatcher.OnKillAllEvents();
    return true;
}

// KillEvent
static bool Decode_KillEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    if (!(arguments.Get("TypeID", aTypeID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookKillEvent(aTypeID)
                                : dispatcher.OnKillEvent(aTypeID);
    return true;
}

// KillEventByID
static bool Decode_KillEventByID(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    if (!(arguments.Get("EventID", aEventID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookKillEventByID(aEventID)
                                : dispatcher.OnKillEventByID(aEventID);
    return true;
}

// LiveCheck
static bool Decode_LiveCheck(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aCounter = 0;
    TQLibDateTime aDate = TQLibDateTime();
    if (!(arguments.Get("Counter", aCounter)
        && arguments.Get("Date", aDate)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLiveCheck(aCounter, aDate)
                                : dispatcher.OnLiveCheck(aCounter, aDate);
    return true;
}

// RedundantPowerFailure
static bool Decode_RedundantPowerFailure(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookRedundantPowerFailure()
                                : dispatcher.OnRedundantPowerFailure();
    return true;
}

// RedundantPowerOk
static bool Decode_RedundantPowerOk(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookRedundantPowerOk()
                                : dispatcher.OnRedundantPowerOk();
    return true;
}

// SetClock
static bool Decode_SetClock(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TQLibDateTime aDate = TQLibDateTime();
    if (!(arguments.Get("Date", aDate)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetClock(aDate)
                                : dispatcher.OnSetClock(aDate);
    return true;
}

// SetupChanged
static bool Decode_SetupChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aUser = 0;
    const wchar_t* aHost = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    PlcResourceKind aResourceKind = PlcResourceKind();
    TPlcResourceID aResourceID = TPlcResourceID();
    PlcResourceChangeKind aChangeKind = PlcResourceChangeKind();
    const wchar_t* aDetails = 0;
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.GetText("User", aUser, false)
        && arguments.GetText("Host", aHost, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("ResourceKind", aResourceKind)
        && arguments.Get("ResourceID", aResourceID)
        && arguments.GetEnum("ChangeKind", aChangeKind)
        && arguments.GetText("Details", aDetails, true)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetupChanged(aUser, aHost, aTimeStamp, aResourceKind, aResourceID, aChangeKind, aDetails, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnSetupChanged(aUser, aHost, aTimeStamp, aResourceKind, aResourceID, aChangeKind, aDetails, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// SetupUploadProgress
static bool Decode_SetupUploadProgress(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aUser1 = 0;
    const wchar_t* aUser2 = 0;
    const wchar_t* aHost = 0;
    __int32 aProgress = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("User1", aUser1, false)
        && arguments.GetText("User2", aUser2, true)
        && arguments.GetText("Host", aHost, false)
        && arguments.Get("Progress", aProgress)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetupUploadProgress(aUser1, aUser2, aHost, aProgress, aTimeStamp)
                                : dispatcher.OnSetupUploadProgress(aUser1, aUser2, aHost, aProgress, aTimeStamp);
    return true;
}

// SetWatchdog
static bool Decode_SetWatchdog(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aTimeout = 0;
    if (!(arguments.Get("Timeout", aTimeout)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetWatchdog(aTimeout)
                                : dispatcher.OnSetWatchdog(aTimeout);
    return true;
}

// SMRPViewerCleared
static bool Decode_SMRPViewerCleared(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookSMRPViewerCleared()
                                : dispatcher.OnSMRPViewerCleared();
    return true;
}

// SMRPViewerConnected
static bool Decode_SMRPViewerConnected(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aServer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.GetText("Server", aServer, false)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMRPViewerConnected(aServer, aChannel)
                                : dispatcher.OnSMRPViewerConnected(arguments.LocalChannel(), aServer, aChannel);
    return true;
}

// SMTPMailSend
static bool Decode_SMTPMailSend(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aSubject = 0;
    const wchar_t* aTo = 0;
    const wchar_t* aCc = 0;
    const wchar_t* aBody = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Subject", aSubject, false)
        && arguments.GetText("To", aTo, false)
        && arguments.GetText("Cc", aCc, false)
        && arguments.GetText("Body", aBody, false)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMTPMailSend(aSubject, aTo, aCc, aBody, aChannel.pointer)
                                : dispatcher.OnSMTPMailSend(arguments.LocalChannel(), aSubject, aTo, aCc, aBody, aChannel.pointer);
    return true;
}

// StartEvent
static bool Decode_StartEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    OptionalArgument<__int64 > aForeignKey;
    if (!(arguments.Get("TypeID", aTypeID)
        && arguments.Get("ForeignKey", aForeignKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStartEvent(aTypeID, aForeignKey.pointer)
                                : dispatcher.OnStartEvent(aTypeID, aForeignKey.pointer);
    return true;
}

// StopAllEvents
static bool Decode_StopAllEvents(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookStopAllEvents()
                                : dispatcher.OnStopAllEvents();
    return true;
}

// StopEvent
static bool Decode_StopEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    if (!(arguments.Get("TypeID", aTypeID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStopEvent(aTypeID)
                                : dispatcher.OnStopEvent(aTypeID);
    return true;
}

// StopEventByID
static bool Decode_StopEventByID(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    if (!(arguments.Get("EventID", aEventID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStopEventByID(aEventID)
                                : dispatcher.OnStopEventByID(aEventID);
    return true;
}

// SystemError
static bool Decode_SystemError(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemError(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnSystemError(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// SystemInfo
static bool Decode_SystemInfo(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemInfo(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnSystemInfo(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// SystemSettingsChanged
static bool Decode_SystemSettingsChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    bool aSetupChanged = false;
    const wchar_t* aUser1 = 0;
    const wchar_t* aUser2 = 0;
    const wchar_t* aHost = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("SetupChanged", aSetupChanged)
        && arguments.GetText("User1", aUser1, false)
        && arguments.GetText("User2", aUser2, true)
        && arguments.GetText("Host", aHost, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemSettingsChanged(aSetupChanged, aUser1, aUser2, aHost, aTimeStamp)
                                : dispatcher.OnSystemSettingsChanged(aSetupChanged, aUser1, aUser2, aHost, aTimeStamp);
    return true;
}

// SystemStarted
static bool Decode_SystemStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aVersion = 0;
    if (!(arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Version", aVersion, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemStarted(aTimeStamp, aVersion)
                                : dispatcher.OnSystemStarted(aTimeStamp, aVersion);
    return true;
}

// SystemTerminating
static bool Decode_SystemTerminating(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aReason = 0;
    if (!(arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Reason", aReason, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemTerminating(aTimeStamp, aReason)
                                : dispatcher.OnSystemTerminating(aTimeStamp, aReason);
    return true;
}

// SystemWarning
static bool Decode_SystemWarning(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSystemWarning(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnSystemWarning(aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// TransferBinaryBuffer
static bool Decode_TransferBinaryBuffer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aHandle = 0;
    const char* aBuffer = 0;
    __int32 aBufferSize = 0;
    if (!(arguments.Get("Handle", aHandle)
        && arguments.GetBuffer("Buffer", aBuffer, false)
        && arguments.Get("BufferSize", aBufferSize)
        && arguments.BufferSizeMatches("Buffer", "BufferSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTransferBinaryBuffer(aHandle, aBuffer, aBufferSize)
                                : dispatcher.OnTransferBinaryBuffer(aHandle, aBuffer, aBufferSize);
    return true;
}

// TransferBinaryChannelBuffer
static bool Decode_TransferBinaryChannelBuffer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int64 aHandle = 0;
    const char* aBuffer = 0;
    __int32 aBufferSize = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Handle", aHandle)
        && arguments.GetBuffer("Buffer", aBuffer, false)
        && arguments.Get("BufferSize", aBufferSize)
        && arguments.BufferSizeMatches("Buffer", "BufferSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTransferBinaryChannelBuffer(aChannel, aHandle, aBuffer, aBufferSize)
                                : dispatcher.OnTransferBinaryChannelBuffer(arguments.LocalChannel(), aChannel, aHandle, aBuffer, aBufferSize);
    return true;
}

// UserLogin
static bool Decode_UserLogin(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aUser1 = 0;
    const wchar_t* aUser2 = 0;
    const wchar_t* aHost = 0;
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.GetText("User1", aUser1, false)
        && arguments.GetText("User2", aUser2, true)
        && arguments.GetText("Host", aHost, false)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookUserLogin(aUser1, aUser2, aHost, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnUserLogin(aUser1, aUser2, aHost, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// UserLoginFailed
static bool Decode_UserLoginFailed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aUser1 = 0;
    const wchar_t* aUser2 = 0;
    const wchar_t* aHost = 0;
    UserLoginFailureCode aRejectCode = UserLoginFailureCode();
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.GetText("User1", aUser1, false)
        && arguments.GetText("User2", aUser2, true)
        && arguments.GetText("Host", aHost, false)
        && arguments.GetEnum("RejectCode", aRejectCode)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookUserLoginFailed(aUser1, aUser2, aHost, aRejectCode, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnUserLoginFailed(aUser1, aUser2, aHost, aRejectCode, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// UserLogout
static bool Decode_UserLogout(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aUser1 = 0;
    const wchar_t* aUser2 = 0;
    const wchar_t* aHost = 0;
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.GetText("User1", aUser1, false)
        && arguments.GetText("User2", aUser2, true)
        && arguments.GetText("Host", aHost, false)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookUserLogout(aUser1, aUser2, aHost, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnUserLogout(aUser1, aUser2, aHost, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// ActivateExternalProcess
static bool Decode_ActivateExternalProcess(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    TPlcResourceID aExternalSystem = TPlcResourceID();
    OptionalArgument<__int64 > aInt;
    const wchar_t* aString = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("ExternalSystem", aExternalSystem)
        && arguments.Get("Int", aInt)
        && arguments.GetText("String", aString, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookActivateExternalProcess(aChannel, aTimeStamp, aExternalSystem, aInt.pointer, aString)
                                : dispatcher.OnActivateExternalProcess(arguments.LocalChannel(), aChannel, aTimeStamp, aExternalSystem, aInt.pointer, aString);
    return true;
}

// ChangeADParameterSet
static bool Decode_ChangeADParameterSet(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aParameterSet = TPlcResourceID();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("ParameterSet", aParameterSet)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangeADParameterSet(aChannel, aParameterSet)
                                : dispatcher.OnChangeADParameterSet(arguments.LocalChannel(), aChannel, aParameterSet);
    return true;
}

// ChangeCameraProfile
static bool Decode_ChangeCameraProfile(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aProfile = TPlcResourceID();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Profile", aProfile)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangeCameraProfile(aChannel, aProfile)
                                : dispatcher.OnChangeCameraProfile(arguments.LocalChannel(), aChannel, aProfile);
    return true;
}

// ChangeCPAParameterSet
static bool Decode_ChangeCPAParameterSet(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aParameterSet = TPlcResourceID();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("ParameterSet", aParameterSet)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangeCPAParameterSet(aChannel, aParameterSet)
                                : dispatcher.OnChangeCPAParameterSet(arguments.LocalChannel(), aChannel, aParameterSet);
    return true;
}

// ChangeZetraParameterSet
static bool Decode_ChangeZetraParameterSet(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aParameterSet = TPlcResourceID();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("ParameterSet", aParameterSet)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangeZetraParameterSet(aChannel, aParameterSet)
                                : dispatcher.OnChangeZetraParameterSet(arguments.LocalChannel(), aChannel, aParameterSet);
    return true;
}

// ChangePelvanxParameterSet
static bool Decode_ChangePelvanxParameterSet(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aParameterSet = TPlcResourceID();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("ParameterSet", aParameterSet)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangePelvanxParameterSet(aChannel, aParameterSet)
                                : dispatcher.OnChangePelvanxParameterSet(arguments.LocalChannel(), aChannel, aParameterSet);
    return true;
}

// ChangeVMDParameterSet
static bool Decode_ChangeVMDParameterSet(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TPlcResourceID aParameterSet = TPlcResourceID();
    OptionalArgument<VMDGroup > aVMDGroup;
    OptionalArgument<VMDCycle > aVMDCycle;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("ParameterSet", aParameterSet)
        && arguments.GetEnum("VMDGroup", aVMDGroup)
        && arguments.GetEnum("VMDCycle", aVMDCycle)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChangeVMDParameterSet(aChannel, aParameterSet, aVMDGroup.pointer, aVMDCycle.pointer)
                                : dispatcher.OnChangeVMDParameterSet(arguments.LocalChannel(), aChannel, aParameterSet, aVMDGroup.pointer, aVMDCycle.pointer);
    return true;
}

// ChannelError
static bool Decode_ChannelError(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<VideoSensorKind > aSensorType;
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChannelError(aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnChannelError(arguments.LocalChannel(), aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// ChannelInfo
static bool Decode_ChannelInfo(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<VideoSensorKind > aSensorType;
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChannelInfo(aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnChannelInfo(arguments.LocalChannel(), aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// ChannelLiveCheck
static bool Decode_ChannelLiveCheck(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChannelLiveCheck(aChannel, aTimeStamp)
                                : dispatcher.OnChannelLiveCheck(arguments.LocalChannel(), aChannel, aTimeStamp);
    return true;
}

// ChannelWarning
static bool Decode_ChannelWarning(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<VideoSensorKind > aSensorType;
    PlcMessageSource aSource = PlcMessageSource();
    PlcMessageCode aMessage = PlcMessageCode();
    OptionalArgument<__int32 > aWindowsError;
    const wchar_t* aDescription = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("Source", aSource)
        && arguments.GetEnum("Message", aMessage)
        && arguments.Get("WindowsError", aWindowsError)
        && arguments.GetText("Description", aDescription, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookChannelWarning(aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo)
                                : dispatcher.OnChannelWarning(arguments.LocalChannel(), aChannel, aSensorType.pointer, aSource, aMessage, aWindowsError.pointer, aDescription, aXMLInfo);
    return true;
}

// CPAMeasurement
static bool Decode_CPAMeasurement(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    double aCorrelation = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Correlation", aCorrelation)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCPAMeasurement(aChannel, aCorrelation, aTimeStamp)
                                : dispatcher.OnCPAMeasurement(arguments.LocalChannel(), aChannel, aCorrelation, aTimeStamp);
    return true;
}

// ZetraAnalyticsLiveCheck
static bool Decode_ZetraAnalyticsLiveCheck(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraAnalyticsLiveCheck()
                                : dispatcher.OnZetraAnalyticsLiveCheck();
    return true;
}

// ZetraDualSensorAlarm
static bool Decode_ZetraDualSensorAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aSensorID = 0;
    OptionalArgument<__int32 > aTrackID;
    OptionalArgument<TPlcRect > aAlarmArea;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("SensorID", aSensorID)
        && arguments.Get("TrackID", aTrackID)
        && arguments.Get("AlarmArea", aAlarmArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraDualSensorAlarm(aChannel, aSensorID, aTrackID.pointer, aAlarmArea.pointer)
                                : dispatcher.OnZetraDualSensorAlarm(arguments.LocalChannel(), aChannel, aSensorID, aTrackID.pointer, aAlarmArea.pointer);
    return true;
}

// ZetraDualSensorAlarmFinished
static bool Decode_ZetraDualSensorAlarmFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aSensorID = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("SensorID", aSensorID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraDualSensorAlarmFinished(aChannel, aSensorID)
                                : dispatcher.OnZetraDualSensorAlarmFinished(arguments.LocalChannel(), aChannel, aSensorID);
    return true;
}

// ZetraSceneAlarm
static bool Decode_ZetraSceneAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    ZetraSceneAlarmReason aReason = ZetraSceneAlarmReason();
    OptionalArgument<TPlcRect > aAlarmArea;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("Reason", aReason)
        && arguments.Get("AlarmArea", aAlarmArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraSceneAlarm(aChannel, aReason, aAlarmArea.pointer)
                                : dispatcher.OnZetraSceneAlarm(arguments.LocalChannel(), aChannel, aReason, aAlarmArea.pointer);
    return true;
}

// ZetraSceneAlarmFinished
static bool Decode_ZetraSceneAlarmFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    ZetraSceneAlarmReason aReason = ZetraSceneAlarmReason();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("Reason", aReason)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraSceneAlarmFinished(aChannel, aReason)
                                : dispatcher.OnZetraSceneAlarmFinished(arguments.LocalChannel(), aChannel, aReason);
    return true;
}

// ZetraKPXAlarm
static bool Decode_ZetraKPXAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<__int32 > aSterileZoneNumber;
    OptionalArgument<__int32 > aVirtualFenceNumber;
    OptionalArgument<__int32 > aAlarmGroup;
    OptionalArgument<__int32 > aTrackID;
    OptionalArgument<TPlcRect > aAlarmArea;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("SterileZoneNumber", aSterileZoneNumber)
        && arguments.Get("VirtualFenceNumber", aVirtualFenceNumber)
        && arguments.Get("AlarmGroup", aAlarmGroup)
        && arguments.Get("TrackID", aTrackID)
        && arguments.Get("AlarmArea", aAlarmArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraKPXAlarm(aChannel, aSterileZoneNumber.pointer, aVirtualFenceNumber.pointer, aAlarmGroup.pointer, aTrackID.pointer, aAlarmArea.pointer)
                                : dispatcher.OnZetraKPXAlarm(arguments.LocalChannel(), aChannel, aSterileZoneNumber.pointer, aVirtualFenceNumber.pointer, aAlarmGroup.pointer, aTrackID.pointer, aAlarmArea.pointer);
    return true;
}

// ZetraKPXAlarmFinished
static bool Decode_ZetraKPXAlarmFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<__int32 > aSterileZoneNumber;
    OptionalArgument<__int32 > aVirtualFenceNumber;
    OptionalArgument<__int32 > aAlarmGroup;
    OptionalArgument<__int32 > aTrackID;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("SterileZoneNumber", aSterileZoneNumber)
        && arguments.Get("VirtualFenceNumber", aVirtualFenceNumber)
        && arguments.Get("AlarmGroup", aAlarmGroup)
        && arguments.Get("TrackID", aTrackID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZetraKPXAlarmFinished(aChannel, aSterileZoneNumber.pointer, aVirtualFenceNumber.pointer, aAlarmGroup.pointer, aTrackID.pointer)
                                : dispatcher.OnZetraKPXAlarmFinished(arguments.LocalChannel(), aChannel, aSterileZoneNumber.pointer, aVirtualFenceNumber.pointer, aAlarmGroup.pointer, aTrackID.pointer);
    return true;
}

// IASSettingsChanged
static bool Decode_IASSettingsChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSensorKind aSensorType = VideoSensorKind();
    const wchar_t* aUser = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetText("User", aUser, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIASSettingsChanged(aChannel, aSensorType, aUser)
                                : dispatcher.OnIASSettingsChanged(arguments.LocalChannel(), aChannel, aSensorType, aUser);
    return true;
}

// IPCameraRawCommand
static bool Decode_IPCameraRawCommand(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    const wchar_t* aURL = 0;
    const wchar_t* aUser = 0;
    const wchar_t* aPassword = 0;
    const char* aPOST = 0;
    OptionalArgument<__int32 > aPOSTSize;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetText("URL", aURL, false)
        && arguments.GetText("User", aUser, true)
        && arguments.GetText("Password", aPassword, true)
        && arguments.GetBuffer("POST", aPOST, true)
        && arguments.Get("POSTSize", aPOSTSize)
        && arguments.BufferSizeMatches("POST", "POSTSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIPCameraRawCommand(aChannel, aURL, aUser, aPassword, aPOST, aPOSTSize.pointer)
                                : dispatcher.OnIPCameraRawCommand(arguments.LocalChannel(), aChannel, aURL, aUser, aPassword, aPOST, aPOSTSize.pointer);
    return true;
}

// IPCamFailoverNotification
static bool Decode_IPCamFailoverNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    const wchar_t* aFailedCamera = 0;
    const wchar_t* aStandbyCamera = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetText("FailedCamera", aFailedCamera, false)
        && arguments.GetText("StandbyCamera", aStandbyCamera, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIPCamFailoverNotification(aChannel, aFailedCamera, aStandbyCamera)
                                : dispatcher.OnIPCamFailoverNotification(arguments.LocalChannel(), aChannel, aFailedCamera, aStandbyCamera);
    return true;
}

// IPCamFailoverRestore
static bool Decode_IPCamFailoverRestore(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    const wchar_t* aRestoredCamera = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetText("RestoredCamera", aRestoredCamera, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIPCamFailoverRestore(aChannel, aRestoredCamera)
                                : dispatcher.OnIPCamFailoverRestore(arguments.LocalChannel(), aChannel, aRestoredCamera);
    return true;
}

// MakeCPAReferenceImage
static bool Decode_MakeCPAReferenceImage(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMakeCPAReferenceImage(aChannel)
                                : dispatcher.OnMakeCPAReferenceImage(arguments.LocalChannel(), aChannel);
    return true;
}

// MediaChannelSetupInfo
static bool Decode_MediaChannelSetupInfo(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    const wchar_t* aName = 0;
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetText("Name", aName, false)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMediaChannelSetupInfo(aChannel, aName, aDescription)
                                : dispatcher.OnMediaChannelSetupInfo(arguments.LocalChannel(), aChannel, aName, aDescription);
    return true;
}

// NPRRawData
static bool Decode_NPRRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const char* aRawData = 0;
    OptionalArgument<__int32 > aRawDataSize;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetBuffer("RawData", aRawData, true)
        && arguments.Get("RawDataSize", aRawDataSize)
        && arguments.BufferSizeMatches("RawData", "RawDataSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookNPRRawData(aChannel, aTimeStamp, aPlateNo, aCountry, aRawData, aRawDataSize.pointer)
                                : dispatcher.OnNPRRawData(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aRawData, aRawDataSize.pointer);
    return true;
}

// NPRRecognition
static bool Decode_NPRRecognition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<__int64 > aEventID;
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const wchar_t* aCategory = 0;
    OptionalArgument<PlcNPRRestriction > aRestriction;
    OptionalArgument<__int32 > aPlateType;
    const wchar_t* aPlateColor = 0;
    OptionalArgument<TPlcRect > aPlateArea;
    OptionalArgument<__int32 > aCharHeight;
    OptionalArgument<__int32 > aReliability;
    OptionalArgument<__int32 > aDuration;
    OptionalArgument<TrafficDirection > aDirection;
    OptionalArgument<double > aVehicleSpeed;
    OptionalArgument<__int32 > aLane;
    const wchar_t* aVehicleClass = 0;
    const wchar_t* aVehicleColor = 0;
    const wchar_t* aVehicleMake = 0;
    OptionalArgument<bool > aListMatch;
    const wchar_t* aListName = 0;
    const char* aXMLInfo = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("EventID", aEventID)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetText("Category", aCategory, true)
        && arguments.GetEnum("Restriction", aRestriction)
        && arguments.Get("PlateType", aPlateType)
        && arguments.GetText("PlateColor", aPlateColor, true)
        && arguments.Get("PlateArea", aPlateArea)
        && arguments.Get("CharHeight", aCharHeight)
        && arguments.Get("Reliability", aReliability)
        && arguments.Get("Duration", aDuration)
        && arguments.GetEnum("Direction", aDirection)
        && arguments.Get("VehicleSpeed", aVehicleSpeed)
        && arguments.Get("Lane", aLane)
        && arguments.GetText("VehicleClass", aVehicleClass, true)
        && arguments.GetText("VehicleColor", aVehicleColor, true)
        && arguments.GetText("VehicleMake", aVehicleMake, true)
        && arguments.Get("ListMatch", aListMatch)
        && arguments.GetText("ListName", aListName, true)
        && arguments.GetAnsiText("XMLInfo", aXMLInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookNPRRecognition(aChannel, aTimeStamp, aEventID.pointer, aPlateNo, aCountry, aCategory, aRestriction.pointer, aPlateType.pointer, aPlateColor, aPlateArea.pointer, aCharHeight.pointer, aReliability.pointer, aDuration.pointer, aDirection.pointer, aVehicleSpeed.pointer, aLane.pointer, aVehicleClass, aVehicleColor, aVehicleMake, aListMatch.pointer, aListName, aXMLInfo)
                                : dispatcher.OnNPRRecognition(arguments.LocalChannel(), aChannel, aTimeStamp, aEventID.pointer, aPlateNo, aCountry, aCategory, aRestriction.pointer, aPlateType.pointer, aPlateColor, aPlateArea.pointer, aCharHeight.pointer, aReliability.pointer, aDuration.pointer, aDirection.pointer, aVehicleSpeed.pointer, aLane.pointer, aVehicleClass, aVehicleColor, aVehicleMake, aListMatch.pointer, aListName, aXMLInfo);
    return true;
}

// PelvanxChannelCounter
static bool Decode_PelvanxChannelCounter(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aCounterValue = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("CounterValue", aCounterValue)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxChannelCounter(aChannel, aCounterType, aCounterValue, aTimeStamp)
                                : dispatcher.OnPelvanxChannelCounter(arguments.LocalChannel(), aChannel, aCounterType, aCounterValue, aTimeStamp);
    return true;
}

// PelvanxChannelCounterThreshold
static bool Decode_PelvanxChannelCounterThreshold(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aCounterValue = 0;
    PlcPelvanxExceedingDirection aExceedingDirection = PlcPelvanxExceedingDirection();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("CounterValue", aCounterValue)
        && arguments.GetEnum("ExceedingDirection", aExceedingDirection)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxChannelCounterThreshold(aChannel, aCounterType, aCounterValue, aExceedingDirection, aTimeStamp)
                                : dispatcher.OnPelvanxChannelCounterThreshold(arguments.LocalChannel(), aChannel, aCounterType, aCounterValue, aExceedingDirection, aTimeStamp);
    return true;
}

// PelvanxChannelSetCounter
static bool Decode_PelvanxChannelSetCounter(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aSetValue = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("SetValue", aSetValue)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxChannelSetCounter(aChannel, aCounterType, aSetValue)
                                : dispatcher.OnPelvanxChannelSetCounter(arguments.LocalChannel(), aChannel, aCounterType, aSetValue);
    return true;
}

// PelvanxFrameRawData
static bool Decode_PelvanxFrameRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    __int32 aObjectCount = 0;
    OptionalArgument<PlcPelvanxProcessSize > aProcessSize;
    const char* aFrameData = 0;
    OptionalArgument<__int32 > aFrameDataSize;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("ObjectCount", aObjectCount)
        && arguments.GetEnum("ProcessSize", aProcessSize)
        && arguments.GetBuffer("FrameData", aFrameData, true)
        && arguments.Get("FrameDataSize", aFrameDataSize)
        && arguments.BufferSizeMatches("FrameData", "FrameDataSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxFrameRawData(aChannel, aTimeStamp, aObjectCount, aProcessSize.pointer, aFrameData, aFrameDataSize.pointer)
                                : dispatcher.OnPelvanxFrameRawData(arguments.LocalChannel(), aChannel, aTimeStamp, aObjectCount, aProcessSize.pointer, aFrameData, aFrameDataSize.pointer);
    return true;
}

// PelvanxGroupCounter
static bool Decode_PelvanxGroupCounter(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aGroup = TPlcResourceID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aCounterValue = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Group", aGroup)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("CounterValue", aCounterValue)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxGroupCounter(aGroup, aCounterType, aCounterValue, aTimeStamp)
                                : dispatcher.OnPelvanxGroupCounter(aGroup, aCounterType, aCounterValue, aTimeStamp);
    return true;
}

// PelvanxGroupCounterThreshold
static bool Decode_PelvanxGroupCounterThreshold(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aGroup = TPlcResourceID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aCounterValue = 0;
    PlcPelvanxExceedingDirection aExceedingDirection = PlcPelvanxExceedingDirection();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Group", aGroup)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("CounterValue", aCounterValue)
        && arguments.GetEnum("ExceedingDirection", aExceedingDirection)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxGroupCounterThreshold(aGroup, aCounterType, aCounterValue, aExceedingDirection, aTimeStamp)
                                : dispatcher.OnPelvanxGroupCounterThreshold(aGroup, aCounterType, aCounterValue, aExceedingDirection, aTimeStamp);
    return true;
}

// PelvanxGroupSetCounter
static bool Decode_PelvanxGroupSetCounter(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aGroup = TPlcResourceID();
    PlcPelvanxCounterType aCounterType = PlcPelvanxCounterType();
    __int64 aSetValue = 0;
    if (!(arguments.Get("Group", aGroup)
        && arguments.GetEnum("CounterType", aCounterType)
        && arguments.Get("SetValue", aSetValue)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxGroupSetCounter(aGroup, aCounterType, aSetValue)
                                : dispatcher.OnPelvanxGroupSetCounter(aGroup, aCounterType, aSetValue);
    return true;
}

// PelvanxObjectRawData
static bool Decode_PelvanxObjectRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    __int64 aObjectID = 0;
    PlcPelvanxObjectClass aObjectClass = PlcPelvanxObjectClass();
    PlcPelvanxObjectStatus aObjectStatus = PlcPelvanxObjectStatus();
    OptionalArgument<TPlcRect > aObjectArea;
    OptionalArgument<double > aObjectSpeed;
    OptionalArgument<double > aHeading;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("ObjectID", aObjectID)
        && arguments.GetEnum("ObjectClass", aObjectClass)
        && arguments.GetEnum("ObjectStatus", aObjectStatus)
        && arguments.Get("ObjectArea", aObjectArea)
        && arguments.Get("ObjectSpeed", aObjectSpeed)
        && arguments.Get("Heading", aHeading)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxObjectRawData(aChannel, aTimeStamp, aObjectID, aObjectClass, aObjectStatus, aObjectArea.pointer, aObjectSpeed.pointer, aHeading.pointer)
                                : dispatcher.OnPelvanxObjectRawData(arguments.LocalChannel(), aChannel, aTimeStamp, aObjectID, aObjectClass, aObjectStatus, aObjectArea.pointer, aObjectSpeed.pointer, aHeading.pointer);
    return true;
}

// PelvanxTunnelAlarm
static bool Decode_PelvanxTunnelAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcTunnelAlarmReason aReason = PlcTunnelAlarmReason();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<TPlcRect > aAlarmArea;
    OptionalArgument<__int64 > aObjectID;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("Reason", aReason)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("AlarmArea", aAlarmArea)
        && arguments.Get("ObjectID", aObjectID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPelvanxTunnelAlarm(aChannel, aReason, aTimeStamp, aAlarmArea.pointer, aObjectID.pointer)
                                : dispatcher.OnPelvanxTunnelAlarm(arguments.LocalChannel(), aChannel, aReason, aTimeStamp, aAlarmArea.pointer, aObjectID.pointer);
    return true;
}

// SensorAlarmFinished
static bool Decode_SensorAlarmFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSensorKind aSensorType = VideoSensorKind();
    OptionalArgument<ADArea > aADArea;
    OptionalArgument<VMDGroup > aVMDGroup;
    OptionalArgument<VMDCycle > aVMDCycle;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("ADArea", aADArea)
        && arguments.GetEnum("VMDGroup", aVMDGroup)
        && arguments.GetEnum("VMDCycle", aVMDCycle)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSensorAlarmFinished(aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aVMDCycle.pointer)
                                : dispatcher.OnSensorAlarmFinished(arguments.LocalChannel(), aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aVMDCycle.pointer);
    return true;
}

// SensorInhibitAlarmFinished
static bool Decode_SensorInhibitAlarmFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSensorKind aSensorType = VideoSensorKind();
    OptionalArgument<ADArea > aADArea;
    OptionalArgument<VMDGroup > aVMDGroup;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("ADArea", aADArea)
        && arguments.GetEnum("VMDGroup", aVMDGroup)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSensorInhibitAlarmFinished(aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer)
                                : dispatcher.OnSensorInhibitAlarmFinished(arguments.LocalChannel(), aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer);
    return true;
}

// SensorInhibitVideoAlarm
static bool Decode_SensorInhibitVideoAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSensorKind aSensorType = VideoSensorKind();
    OptionalArgument<ADArea > aADArea;
    OptionalArgument<VMDGroup > aVMDGroup;
    OptionalArgument<TPlcRect > aAlarmArea;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("ADArea", aADArea)
        && arguments.GetEnum("VMDGroup", aVMDGroup)
        && arguments.Get("AlarmArea", aAlarmArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSensorInhibitVideoAlarm(aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aAlarmArea.pointer)
                                : dispatcher.OnSensorInhibitVideoAlarm(arguments.LocalChannel(), aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aAlarmArea.pointer);
    return true;
}

// SensorVideoAlarm
static bool Decode_SensorVideoAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSensorKind aSensorType = VideoSensorKind();
    OptionalArgument<ADArea > aADArea;
    OptionalArgument<VMDGroup > aVMDGroup;
    OptionalArgument<VMDCycle > aVMDCycle;
    OptionalArgument<TPlcRect > aAlarmArea;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("ADArea", aADArea)
        && arguments.GetEnum("VMDGroup", aVMDGroup)
        && arguments.GetEnum("VMDCycle", aVMDCycle)
        && arguments.Get("AlarmArea", aAlarmArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSensorVideoAlarm(aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aVMDCycle.pointer, aAlarmArea.pointer)
                                : dispatcher.OnSensorVideoAlarm(arguments.LocalChannel(), aChannel, aSensorType, aADArea.pointer, aVMDGroup.pointer, aVMDCycle.pointer, aAlarmArea.pointer);
    return true;
}

// SetClientVCA
static bool Decode_SetClientVCA(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    const wchar_t* aClient = 0;
    ZetraClientVCAType aVCAType = ZetraClientVCAType();
    bool aEnabled = false;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetText("Client", aClient, false)
        && arguments.GetEnum("VCAType", aVCAType)
        && arguments.Get("Enabled", aEnabled)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetClientVCA(aChannel, aClient, aVCAType, aEnabled)
                                : dispatcher.OnSetClientVCA(arguments.LocalChannel(), aChannel, aClient, aVCAType, aEnabled);
    return true;
}

// SetSystemTime
static bool Decode_SetSystemTime(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetSystemTime(aChannel, aTimeStamp)
                                : dispatcher.OnSetSystemTime(arguments.LocalChannel(), aChannel, aTimeStamp);
    return true;
}

// SetTestPictureMode
static bool Decode_SetTestPictureMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    bool aEnabled = false;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Enabled", aEnabled)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetTestPictureMode(aChannel, aEnabled)
                                : dispatcher.OnSetTestPictureMode(arguments.LocalChannel(), aChannel, aEnabled);
    return true;
}

// VCASetArmed
static bool Decode_VCASetArmed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    bool aArmed = false;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Armed", aArmed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCASetArmed(aChannel, aArmed)
                                : dispatcher.OnVCASetArmed(arguments.LocalChannel(), aChannel, aArmed);
    return true;
}

// VCAStatusAnswer
static bool Decode_VCAStatusAnswer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    bool aArmed = false;
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Armed", aArmed)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAStatusAnswer(aChannel, aArmed, aDescription)
                                : dispatcher.OnVCAStatusAnswer(arguments.LocalChannel(), aChannel, aArmed, aDescription);
    return true;
}

// VCAStatusRequest
static bool Decode_VCAStatusRequest(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAStatusRequest(aChannel)
                                : dispatcher.OnVCAStatusRequest(arguments.LocalChannel(), aChannel);
    return true;
}

// VideoContrastDetected
static bool Decode_VideoContrastDetected(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoContrastDetected(aChannel)
                                : dispatcher.OnVideoContrastDetected(arguments.LocalChannel(), aChannel);
    return true;
}

// VideoContrastFailed
static bool Decode_VideoContrastFailed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoContrastFailed(aChannel)
                                : dispatcher.OnVideoContrastFailed(arguments.LocalChannel(), aChannel);
    return true;
}

// VideoResult
static bool Decode_VideoResult(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    TPlcVideoResultDataSet aResultData = TPlcVideoResultDataSet();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("ResultData", aResultData)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoResult(aChannel, aTimeStamp, aResultData)
                                : dispatcher.OnVideoResult(arguments.LocalChannel(), aChannel, aTimeStamp, aResultData);
    return true;
}

// VideoSetImageBrightness
static bool Decode_VideoSetImageBrightness(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aBrightness = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Brightness", aBrightness)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSetImageBrightness(aChannel, aBrightness)
                                : dispatcher.OnVideoSetImageBrightness(arguments.LocalChannel(), aChannel, aBrightness);
    return true;
}

// VideoSetImageContrast
static bool Decode_VideoSetImageContrast(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aContrast = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Contrast", aContrast)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSetImageContrast(aChannel, aContrast)
                                : dispatcher.OnVideoSetImageContrast(arguments.LocalChannel(), aChannel, aContrast);
    return true;
}

// VideoSetImageSaturation
static bool Decode_VideoSetImageSaturation(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    __int32 aSaturation = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Saturation", aSaturation)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSetImageSaturation(aChannel, aSaturation)
                                : dispatcher.OnVideoSetImageSaturation(arguments.LocalChannel(), aChannel, aSaturation);
    return true;
}

// VideoSourceChanged
static bool Decode_VideoSourceChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    VideoSignalNorm aSignalNorm = VideoSignalNorm();
    VideoSignalType aSignalType = VideoSignalType();
    VideoInterlaceType aInterlaceType = VideoInterlaceType();
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SignalNorm", aSignalNorm)
        && arguments.GetEnum("SignalType", aSignalType)
        && arguments.GetEnum("InterlaceType", aInterlaceType)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSourceChanged(aChannel, aSignalNorm, aSignalType, aInterlaceType)
                                : dispatcher.OnVideoSourceChanged(arguments.LocalChannel(), aChannel, aSignalNorm, aSignalType, aInterlaceType);
    return true;
}

// VideoSyncDetected
static bool Decode_VideoSyncDetected(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSyncDetected(aChannel)
                                : dispatcher.OnVideoSyncDetected(arguments.LocalChannel(), aChannel);
    return true;
}

// VideoSyncFailed
static bool Decode_VideoSyncFailed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVideoSyncFailed(aChannel)
                                : dispatcher.OnVideoSyncFailed(arguments.LocalChannel(), aChannel);
    return true;
}

// ABCConnect
static bool Decode_ABCConnect(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aAddress = 0;
    if (!(arguments.GetText("Address", aAddress, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookABCConnect(aAddress)
                                : dispatcher.OnABCConnect(aAddress);
    return true;
}

// ABCDisconnect
static bool Decode_ABCDisconnect(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookABCDisconnect()
                                : dispatcher.OnABCDisconnect();
    return true;
}

// ABCPlayFile
static bool Decode_ABCPlayFile(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aFileID = 0;
    const wchar_t* aFileName = 0;
    bool aAutoRepeat = false;
    if (!(arguments.Get("FileID", aFileID)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("AutoRepeat", aAutoRepeat)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookABCPlayFile(aFileID, aFileName, aAutoRepeat)
                                : dispatcher.OnABCPlayFile(aFileID, aFileName, aAutoRepeat);
    return true;
}

// SensorAudioAlarm
static bool Decode_SensorAudioAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSensorAudioAlarm(aChannel)
                                : dispatcher.OnSensorAudioAlarm(arguments.LocalChannel(), aChannel);
    return true;
}

// AutoFocusOff
static bool Decode_AutoFocusOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoFocusOff(aCamera)
                                : dispatcher.OnAutoFocusOff(arguments.LocalChannel(), aCamera);
    return true;
}

// AutoFocusOn
static bool Decode_AutoFocusOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoFocusOn(aCamera)
                                : dispatcher.OnAutoFocusOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraAbsolutePosition
static bool Decode_CameraAbsolutePosition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    bool aUpdated = false;
    double aAlpha = 0;
    double aBeta = 0;
    double aZoom = 0;
    double aFocus = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Updated", aUpdated)
        && arguments.Get("Alpha", aAlpha)
        && arguments.Get("Beta", aBeta)
        && arguments.Get("Zoom", aZoom)
        && arguments.Get("Focus", aFocus)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraAbsolutePosition(aCamera, aUpdated, aAlpha, aBeta, aZoom, aFocus)
                                : dispatcher.OnCameraAbsolutePosition(arguments.LocalChannel(), aCamera, aUpdated, aAlpha, aBeta, aZoom, aFocus);
    return true;
}

// CameraApplyProfile
static bool Decode_CameraApplyProfile(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    TPlcResourceID aProfile = TPlcResourceID();
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Profile", aProfile)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraApplyProfile(aCamera, aProfile)
                                : dispatcher.OnCameraApplyProfile(arguments.LocalChannel(), aCamera, aProfile);
    return true;
}

// CameraAreaZoom
static bool Decode_CameraAreaZoom(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    TPlcRect aArea = TPlcRect();
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Area", aArea)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraAreaZoom(aCamera, aArea)
                                : dispatcher.OnCameraAreaZoom(arguments.LocalChannel(), aCamera, aArea);
    return true;
}

// CameraBacklightCompensationMode
static bool Decode_CameraBacklightCompensationMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    PlcBacklightMode aMode = PlcBacklightMode();
    if (!(arguments.Get("Camera", aCamera)
        && arguments.GetEnum("Mode", aMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraBacklightCompensationMode(aCamera, aMode)
                                : dispatcher.OnCameraBacklightCompensationMode(arguments.LocalChannel(), aCamera, aMode);
    return true;
}

// CameraClearPrePosText
static bool Decode_CameraClearPrePosText(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aPosition = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Position", aPosition)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraClearPrePosText(aCamera, aPosition)
                                : dispatcher.OnCameraClearPrePosText(arguments.LocalChannel(), aCamera, aPosition);
    return true;
}

// CameraDayNightMode
static bool Decode_CameraDayNightMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    PlcDayNightMode aMode = PlcDayNightMode();
    if (!(arguments.Get("Camera", aCamera)
        && arguments.GetEnum("Mode", aMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraDayNightMode(aCamera, aMode)
                                : dispatcher.OnCameraDayNightMode(arguments.LocalChannel(), aCamera, aMode);
    return true;
}

// CameraLightOff
static bool Decode_CameraLightOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraLightOff(aCamera)
                                : dispatcher.OnCameraLightOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraLightOn
static bool Decode_CameraLightOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraLightOn(aCamera)
                                : dispatcher.OnCameraLightOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraManualIrisOff
static bool Decode_CameraManualIrisOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraManualIrisOff(aCamera)
                                : dispatcher.OnCameraManualIrisOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraManualIrisOn
static bool Decode_CameraManualIrisOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraManualIrisOn(aCamera)
                                : dispatcher.OnCameraManualIrisOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraOff
static bool Decode_CameraOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraOff(aCamera)
                                : dispatcher.OnCameraOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraOn
static bool Decode_CameraOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraOn(aCamera)
                                : dispatcher.OnCameraOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraPumpOff
static bool Decode_CameraPumpOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraPumpOff(aCamera)
                                : dispatcher.OnCameraPumpOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraPumpOn
static bool Decode_CameraPumpOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraPumpOn(aCamera)
                                : dispatcher.OnCameraPumpOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraRAWOutput
static bool Decode_CameraRAWOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    const char* aCommand = 0;
    __int32 aCommandSize = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.GetBuffer("Command", aCommand, false)
        && arguments.Get("CommandSize", aCommandSize)
        && arguments.BufferSizeMatches("Command", "CommandSize")))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraRAWOutput(aCamera, aCommand, aCommandSize)
                                : dispatcher.OnCameraRAWOutput(arguments.LocalChannel(), aCamera, aCommand, aCommandSize);
    return true;
}

// CameraSelectCharMode
static bool Decode_CameraSelectCharMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aMode = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Mode", aMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSelectCharMode(aCamera, aMode)
                                : dispatcher.OnCameraSelectCharMode(arguments.LocalChannel(), aCamera, aMode);
    return true;
}

// CameraSetPrePosText
static bool Decode_CameraSetPrePosText(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aPosition = 0;
    const wchar_t* aText = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Position", aPosition)
        && arguments.GetText("Text", aText, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSetPrePosText(aCamera, aPosition, aText)
                                : dispatcher.OnCameraSetPrePosText(arguments.LocalChannel(), aCamera, aPosition, aText);
    return true;
}

// CameraSpecFuncUOff
static bool Decode_CameraSpecFuncUOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncUOff(aCamera)
                                : dispatcher.OnCameraSpecFuncUOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncUOn
static bool Decode_CameraSpecFuncUOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncUOn(aCamera)
                                : dispatcher.OnCameraSpecFuncUOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncVOff
static bool Decode_CameraSpecFuncVOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncVOff(aCamera)
                                : dispatcher.OnCameraSpecFuncVOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncVOn
static bool Decode_CameraSpecFuncVOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncVOn(aCamera)
                                : dispatcher.OnCameraSpecFuncVOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncXOff
static bool Decode_CameraSpecFuncXOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncXOff(aCamera)
                                : dispatcher.OnCameraSpecFuncXOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncXOn
static bool Decode_CameraSpecFuncXOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncXOn(aCamera)
                                : dispatcher.OnCameraSpecFuncXOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncYOff
static bool Decode_CameraSpecFuncYOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncYOff(aCamera)
                                : dispatcher.OnCameraSpecFuncYOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraSpecFuncYOn
static bool Decode_CameraSpecFuncYOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraSpecFuncYOn(aCamera)
                                : dispatcher.OnCameraSpecFuncYOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraStopAll
static bool Decode_CameraStopAll(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraStopAll(aCamera)
                                : dispatcher.OnCameraStopAll(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraTextOff
static bool Decode_CameraTextOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraTextOff(aCamera)
                                : dispatcher.OnCameraTextOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraTextOn
static bool Decode_CameraTextOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraTextOn(aCamera)
                                : dispatcher.OnCameraTextOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraTourStart
static bool Decode_CameraTourStart(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aTourID = 0;
    const wchar_t* aTourName = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("TourID", aTourID)
        && arguments.GetText("TourName", aTourName, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraTourStart(aCamera, aTourID, aTourName)
                                : dispatcher.OnCameraTourStart(arguments.LocalChannel(), aCamera, aTourID, aTourName);
    return true;
}

// CameraTourStop
static bool Decode_CameraTourStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraTourStop(aCamera)
                                : dispatcher.OnCameraTourStop(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraVersionOff
static bool Decode_CameraVersionOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraVersionOff(aCamera)
                                : dispatcher.OnCameraVersionOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraVersionOn
static bool Decode_CameraVersionOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraVersionOn(aCamera)
                                : dispatcher.OnCameraVersionOn(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraWashOff
static bool Decode_CameraWashOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraWashOff(aCamera)
                                : dispatcher.OnCameraWashOff(arguments.LocalChannel(), aCamera);
    return true;
}

// CameraWashOn
static bool Decode_CameraWashOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCameraWashOn(aCamera)
                                : dispatcher.OnCameraWashOn(arguments.LocalChannel(), aCamera);
    return true;
}

// DefaultPosCallUp
static bool Decode_DefaultPosCallUp(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDefaultPosCallUp(aCamera)
                                : dispatcher.OnDefaultPosCallUp(arguments.LocalChannel(), aCamera);
    return true;
}

// DefaultPosClear
static bool Decode_DefaultPosClear(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDefaultPosClear(aCamera)
                                : dispatcher.OnDefaultPosClear(arguments.LocalChannel(), aCamera);
    return true;
}

// DefaultPosSave
static bool Decode_DefaultPosSave(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDefaultPosSave(aCamera)
                                : dispatcher.OnDefaultPosSave(arguments.LocalChannel(), aCamera);
    return true;
}

// FastSpeedOff
static bool Decode_FastSpeedOff(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFastSpeedOff(aCamera)
                                : dispatcher.OnFastSpeedOff(arguments.LocalChannel(), aCamera);
    return true;
}

// FastSpeedOn
static bool Decode_FastSpeedOn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFastSpeedOn(aCamera)
                                : dispatcher.OnFastSpeedOn(arguments.LocalChannel(), aCamera);
    return true;
}

// FocusFar
static bool Decode_FocusFar(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFocusFar(aCamera, aSpeed)
                                : dispatcher.OnFocusFar(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// FocusNear
static bool Decode_FocusNear(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFocusNear(aCamera, aSpeed)
                                : dispatcher.OnFocusNear(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// FocusStop
static bool Decode_FocusStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFocusStop(aCamera)
                                : dispatcher.OnFocusStop(arguments.LocalChannel(), aCamera);
    return true;
}

// IrisClose
static bool Decode_IrisClose(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIrisClose(aCamera)
                                : dispatcher.OnIrisClose(arguments.LocalChannel(), aCamera);
    return true;
}

// IrisOpen
static bool Decode_IrisOpen(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIrisOpen(aCamera)
                                : dispatcher.OnIrisOpen(arguments.LocalChannel(), aCamera);
    return true;
}

// IrisStop
static bool Decode_IrisStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookIrisStop(aCamera)
                                : dispatcher.OnIrisStop(arguments.LocalChannel(), aCamera);
    return true;
}

// MoveToAbsolutePosition
static bool Decode_MoveToAbsolutePosition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    double aAlpha = 0;
    double aBeta = 0;
    double aZoom = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Alpha", aAlpha)
        && arguments.Get("Beta", aBeta)
        && arguments.Get("Zoom", aZoom)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMoveToAbsolutePosition(aCamera, aAlpha, aBeta, aZoom)
                                : dispatcher.OnMoveToAbsolutePosition(arguments.LocalChannel(), aCamera, aAlpha, aBeta, aZoom);
    return true;
}

// MoveToAbsolutePositionEx
static bool Decode_MoveToAbsolutePositionEx(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    double aAlpha = 0;
    double aBeta = 0;
    double aZoom = 0;
    OptionalArgument<double > aFocus;
    OptionalArgument<__int32 > aSpeed;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Alpha", aAlpha)
        && arguments.Get("Beta", aBeta)
        && arguments.Get("Zoom", aZoom)
        && arguments.Get("Focus", aFocus)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMoveToAbsolutePositionEx(aCamera, aAlpha, aBeta, aZoom, aFocus.pointer, aSpeed.pointer)
                                : dispatcher.OnMoveToAbsolutePositionEx(arguments.LocalChannel(), aCamera, aAlpha, aBeta, aZoom, aFocus.pointer, aSpeed.pointer);
    return true;
}

// MoveToBySpeed
static bool Decode_MoveToBySpeed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    double aPanSpeed = 0;
    double aTiltSpeed = 0;
    ZoomDirection aZoom = ZoomDirection();
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("PanSpeed", aPanSpeed)
        && arguments.Get("TiltSpeed", aTiltSpeed)
        && arguments.GetEnum("Zoom", aZoom)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMoveToBySpeed(aCamera, aPanSpeed, aTiltSpeed, aZoom)
                                : dispatcher.OnMoveToBySpeed(arguments.LocalChannel(), aCamera, aPanSpeed, aTiltSpeed, aZoom);
    return true;
}

// MoveToRelativePosition
static bool Decode_MoveToRelativePosition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    double aAlpha = 0;
    double aBeta = 0;
    double aZoom = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Alpha", aAlpha)
        && arguments.Get("Beta", aBeta)
        && arguments.Get("Zoom", aZoom)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMoveToRelativePosition(aCamera, aAlpha, aBeta, aZoom)
                                : dispatcher.OnMoveToRelativePosition(arguments.LocalChannel(), aCamera, aAlpha, aBeta, aZoom);
    return true;
}

// MoveToRelativePositionEx
static bool Decode_MoveToRelativePositionEx(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    double aAlpha = 0;
    double aBeta = 0;
    double aZoom = 0;
    OptionalArgument<double > aFocus;
    OptionalArgument<__int32 > aSpeed;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Alpha", aAlpha)
        && arguments.Get("Beta", aBeta)
        && arguments.Get("Zoom", aZoom)
        && arguments.Get("Focus", aFocus)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookMoveToRelativePositionEx(aCamera, aAlpha, aBeta, aZoom, aFocus.pointer, aSpeed.pointer)
                                : dispatcher.OnMoveToRelativePositionEx(arguments.LocalChannel(), aCamera, aAlpha, aBeta, aZoom, aFocus.pointer, aSpeed.pointer);
    return true;
}

// PanAuto
static bool Decode_PanAuto(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    OptionalArgument<__int32 > aSpeed;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPanAuto(aCamera, aSpeed.pointer)
                                : dispatcher.OnPanAuto(arguments.LocalChannel(), aCamera, aSpeed.pointer);
    return true;
}

// PanLeft
static bool Decode_PanLeft(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPanLeft(aCamera, aSpeed)
                                : dispatcher.OnPanLeft(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// PanRight
static bool Decode_PanRight(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPanRight(aCamera, aSpeed)
                                : dispatcher.OnPanRight(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// PanStop
static bool Decode_PanStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPanStop(aCamera)
                                : dispatcher.OnPanStop(arguments.LocalChannel(), aCamera);
    return true;
}

// PrePosCallUp
static bool Decode_PrePosCallUp(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aPosition = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Position", aPosition)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPrePosCallUp(aCamera, aPosition)
                                : dispatcher.OnPrePosCallUp(arguments.LocalChannel(), aCamera, aPosition);
    return true;
}

// PrePosClear
static bool Decode_PrePosClear(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aPosition = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Position", aPosition)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPrePosClear(aCamera, aPosition)
                                : dispatcher.OnPrePosClear(arguments.LocalChannel(), aCamera, aPosition);
    return true;
}

// PrePosSave
static bool Decode_PrePosSave(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aPosition = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Position", aPosition)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPrePosSave(aCamera, aPosition)
                                : dispatcher.OnPrePosSave(arguments.LocalChannel(), aCamera, aPosition);
    return true;
}

// SetCameraText
static bool Decode_SetCameraText(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    const wchar_t* aText = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.GetText("Text", aText, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetCameraText(aCamera, aText)
                                : dispatcher.OnSetCameraText(arguments.LocalChannel(), aCamera, aText);
    return true;
}

// TiltDown
static bool Decode_TiltDown(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTiltDown(aCamera, aSpeed)
                                : dispatcher.OnTiltDown(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// TiltStop
static bool Decode_TiltStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTiltStop(aCamera)
                                : dispatcher.OnTiltStop(arguments.LocalChannel(), aCamera);
    return true;
}

// TiltUp
static bool Decode_TiltUp(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTiltUp(aCamera, aSpeed)
                                : dispatcher.OnTiltUp(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// ZoomIn
static bool Decode_ZoomIn(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZoomIn(aCamera, aSpeed)
                                : dispatcher.OnZoomIn(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// ZoomOut
static bool Decode_ZoomOut(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    __int32 aSpeed = 0;
    if (!(arguments.Get("Camera", aCamera)
        && arguments.Get("Speed", aSpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZoomOut(aCamera, aSpeed)
                                : dispatcher.OnZoomOut(arguments.LocalChannel(), aCamera, aSpeed);
    return true;
}

// ZoomStop
static bool Decode_ZoomStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aCamera = TPlcMediaChannelID();
    if (!(arguments.Get("Camera", aCamera)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookZoomStop(aCamera)
                                : dispatcher.OnZoomStop(arguments.LocalChannel(), aCamera);
    return true;
}

// CaseClosed
static bool Decode_CaseClosed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookCaseClosed()
                                : dispatcher.OnCaseClosed();
    return true;
}

// CaseOpened
static bool Decode_CaseOpened(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookCaseOpened()
                                : dispatcher.OnCaseOpened();
    return true;
}

// DigitalInput
static bool Decode_DigitalInput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aContact = TPlcResourceID();
    DigitalInputState aState = DigitalInputState();
    if (!(arguments.Get("Contact", aContact)
        && arguments.GetEnum("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDigitalInput(aContact, aState)
                                : dispatcher.OnDigitalInput(aContact, aState);
    return true;
}

// NQR71ResetMainboard
static bool Decode_NQR71ResetMainboard(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookNQR71ResetMainboard()
                                : dispatcher.OnNQR71ResetMainboard();
    return true;
}

// NQR71Temperature
static bool Decode_NQR71Temperature(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    double aTemperature = 0;
    if (!(arguments.Get("Temperature", aTemperature)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookNQR71Temperature(aTemperature)
                                : dispatcher.OnNQR71Temperature(aTemperature);
    return true;
}

// NQR71WDActivate
static bool Decode_NQR71WDActivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookNQR71WDActivate()
                                : dispatcher.OnNQR71WDActivate();
    return true;
}

// NQR71WDDeactivate
static bool Decode_NQR71WDDeactivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookNQR71WDDeactivate()
                                : dispatcher.OnNQR71WDDeactivate();
    return true;
}

// NQR71WDTrigger
static bool Decode_NQR71WDTrigger(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookNQR71WDTrigger()
                                : dispatcher.OnNQR71WDTrigger();
    return true;
}

// KeyPressed
static bool Decode_KeyPressed(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    SystemKey aKey = SystemKey();
    if (!(arguments.GetEnum("Key", aKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookKeyPressed(aKey)
                                : dispatcher.OnKeyPressed(aKey);
    return true;
}

// KeyReleased
static bool Decode_KeyReleased(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    SystemKey aKey = SystemKey();
    if (!(arguments.GetEnum("Key", aKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookKeyReleased(aKey)
                                : dispatcher.OnKeyReleased(aKey);
    return true;
}

// ResetMainboard
static bool Decode_ResetMainboard(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookResetMainboard()
                                : dispatcher.OnResetMainboard();
    return true;
}

// SetDigitalOutput
static bool Decode_SetDigitalOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aContact = TPlcResourceID();
    DigitalOutputState aState = DigitalOutputState();
    if (!(arguments.Get("Contact", aContact)
        && arguments.GetEnum("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetDigitalOutput(aContact, aState)
                                : dispatcher.OnSetDigitalOutput(aContact, aState);
    return true;
}

// SetLED
static bool Decode_SetLED(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    SystemLED aLED = SystemLED();
    bool aState = false;
    if (!(arguments.GetEnum("LED", aLED)
        && arguments.Get("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetLED(aLED, aState)
                                : dispatcher.OnSetLED(aLED, aState);
    return true;
}

// SetLEDBlink
static bool Decode_SetLEDBlink(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    SystemLED aLED = SystemLED();
    __int32 aLedTimeOnMs = 0;
    __int32 aLedTimeOffMs = 0;
    if (!(arguments.GetEnum("LED", aLED)
        && arguments.Get("LedTimeOnMs", aLedTimeOnMs)
        && arguments.Get("LedTimeOffMs", aLedTimeOffMs)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetLEDBlink(aLED, aLedTimeOnMs, aLedTimeOffMs)
                                : dispatcher.OnSetLEDBlink(aLED, aLedTimeOnMs, aLedTimeOffMs);
    return true;
}

// Temperature
static bool Decode_Temperature(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aSensor = 0;
    double aTemperature = 0;
    if (!(arguments.Get("Sensor", aSensor)
        && arguments.Get("Temperature", aTemperature)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTemperature(aSensor, aTemperature)
                                : dispatcher.OnTemperature(aSensor, aTemperature);
    return true;
}

// WatchdogActivate
static bool Decode_WatchdogActivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookWatchdogActivate()
                                : dispatcher.OnWatchdogActivate();
    return true;
}

// WatchdogDeactivate
static bool Decode_WatchdogDeactivate(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookWatchdogDeactivate()
                                : dispatcher.OnWatchdogDeactivate();
    return true;
}

// WatchdogTrigger
static bool Decode_WatchdogTrigger(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookWatchdogTrigger()
                                : dispatcher.OnWatchdogTrigger();
    return true;
}

// DeviceFound
static bool Decode_DeviceFound(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    IODeviceType aDeviceType = IODeviceType();
    const wchar_t* aName = 0;
    const wchar_t* aSerial = 0;
    if (!(arguments.GetEnum("DeviceType", aDeviceType)
        && arguments.GetText("Name", aName, false)
        && arguments.GetText("Serial", aSerial, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDeviceFound(aDeviceType, aName, aSerial)
                                : dispatcher.OnDeviceFound(aDeviceType, aName, aSerial);
    return true;
}

// DeviceNewFirmware
static bool Decode_DeviceNewFirmware(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    IODeviceType aDeviceType = IODeviceType();
    const wchar_t* aName = 0;
    const wchar_t* aSerial = 0;
    const wchar_t* aFirmware = 0;
    if (!(arguments.GetEnum("DeviceType", aDeviceType)
        && arguments.GetText("Name", aName, false)
        && arguments.GetText("Serial", aSerial, false)
        && arguments.GetText("Firmware", aFirmware, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDeviceNewFirmware(aDeviceType, aName, aSerial, aFirmware)
                                : dispatcher.OnDeviceNewFirmware(aDeviceType, aName, aSerial, aFirmware);
    return true;
}

// DevicePluginError
static bool Decode_DevicePluginError(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<VideoSensorKind > aSensorType;
    PlcPluginError aError = PlcPluginError();
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("Error", aError)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDevicePluginError(aChannel, aSensorType.pointer, aError, aDescription)
                                : dispatcher.OnDevicePluginError(arguments.LocalChannel(), aChannel, aSensorType.pointer, aError, aDescription);
    return true;
}

// DevicePluginState
static bool Decode_DevicePluginState(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<VideoSensorKind > aSensorType;
    PlcPluginState aState = PlcPluginState();
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.GetEnum("SensorType", aSensorType)
        && arguments.GetEnum("State", aState)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDevicePluginState(aChannel, aSensorType.pointer, aState, aDescription)
                                : dispatcher.OnDevicePluginState(arguments.LocalChannel(), aChannel, aSensorType.pointer, aState, aDescription);
    return true;
}

// DeviceReattached
static bool Decode_DeviceReattached(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    IODeviceType aDeviceType = IODeviceType();
    const wchar_t* aName = 0;
    const wchar_t* aSerial = 0;
    if (!(arguments.GetEnum("DeviceType", aDeviceType)
        && arguments.GetText("Name", aName, false)
        && arguments.GetText("Serial", aSerial, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDeviceReattached(aDeviceType, aName, aSerial)
                                : dispatcher.OnDeviceReattached(aDeviceType, aName, aSerial);
    return true;
}

// DeviceRemoved
static bool Decode_DeviceRemoved(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    IODeviceType aDeviceType = IODeviceType();
    const wchar_t* aName = 0;
    const wchar_t* aSerial = 0;
    if (!(arguments.GetEnum("DeviceType", aDeviceType)
        && arguments.GetText("Name", aName, false)
        && arguments.GetText("Serial", aSerial, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookDeviceRemoved(aDeviceType, aName, aSerial)
                                : dispatcher.OnDeviceRemoved(aDeviceType, aName, aSerial);
    return true;
}

// ACSAccessDenied
static bool Decode_ACSAccessDenied(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aACSName = 0;
    OptionalArgument<__int32 > aACSNo;
    OptionalArgument<__int64 > aAccount;
    OptionalArgument<__int64 > aBankCode;
    const wchar_t* aCardNo = 0;
    OptionalArgument<TQLibDateTime > aTimeStamp;
    OptionalArgument<__int32 > aReason;
    if (!(arguments.GetText("ACSName", aACSName, false)
        && arguments.Get("ACSNo", aACSNo)
        && arguments.Get("Account", aAccount)
        && arguments.Get("BankCode", aBankCode)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("Reason", aReason)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookACSAccessDenied(aACSName, aACSNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aTimeStamp.pointer, aReason.pointer)
                                : dispatcher.OnACSAccessDenied(aACSName, aACSNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aTimeStamp.pointer, aReason.pointer);
    return true;
}

// ACSAccessGranted
static bool Decode_ACSAccessGranted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aACSName = 0;
    OptionalArgument<__int32 > aACSNo;
    OptionalArgument<__int64 > aAccount;
    OptionalArgument<__int64 > aBankCode;
    const wchar_t* aCardNo = 0;
    OptionalArgument<TQLibDateTime > aTimeStamp;
    if (!(arguments.GetText("ACSName", aACSName, false)
        && arguments.Get("ACSNo", aACSNo)
        && arguments.Get("Account", aAccount)
        && arguments.Get("BankCode", aBankCode)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookACSAccessGranted(aACSName, aACSNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aTimeStamp.pointer)
                                : dispatcher.OnACSAccessGranted(aACSName, aACSNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aTimeStamp.pointer);
    return true;
}

// ACSRawAnswer
static bool Decode_ACSRawAnswer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aACSName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("ACSName", aACSName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookACSRawAnswer(aACSName, aTimeStamp, aData)
                                : dispatcher.OnACSRawAnswer(aACSName, aTimeStamp, aData);
    return true;
}

// ACSRawData
static bool Decode_ACSRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aACSName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("ACSName", aACSName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookACSRawData(aACSName, aTimeStamp, aData)
                                : dispatcher.OnACSRawData(aACSName, aTimeStamp, aData);
    return true;
}

// ATMRawAnswer
static bool Decode_ATMRawAnswer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aATMName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("ATMName", aATMName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookATMRawAnswer(aATMName, aTimeStamp, aData)
                                : dispatcher.OnATMRawAnswer(aATMName, aTimeStamp, aData);
    return true;
}

// ATMRawData
static bool Decode_ATMRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aATMName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("ATMName", aATMName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookATMRawData(aATMName, aTimeStamp, aData)
                                : dispatcher.OnATMRawData(aATMName, aTimeStamp, aData);
    return true;
}

// ATMTransaction
static bool Decode_ATMTransaction(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aATMName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<__int64 > aTAN;
    OptionalArgument<__int32 > aATMNo;
    OptionalArgument<__int64 > aAccount;
    OptionalArgument<__int64 > aBankCode;
    const wchar_t* aCardNo = 0;
    OptionalArgument<double > aAmount;
    const wchar_t* aCurrency = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("ATMName", aATMName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("TAN", aTAN)
        && arguments.Get("ATMNo", aATMNo)
        && arguments.Get("Account", aAccount)
        && arguments.Get("BankCode", aBankCode)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("Amount", aAmount)
        && arguments.GetText("Currency", aCurrency, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookATMTransaction(aATMName, aTimeStamp, aTAN.pointer, aATMNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aAmount.pointer, aCurrency, aChannel.pointer)
                                : dispatcher.OnATMTransaction(arguments.LocalChannel(), aATMName, aTimeStamp, aTAN.pointer, aATMNo.pointer, aAccount.pointer, aBankCode.pointer, aCardNo, aAmount.pointer, aCurrency, aChannel.pointer);
    return true;
}

// AbortAllAutoBackups
static bool Decode_AbortAllAutoBackups(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookAbortAllAutoBackups()
                                : dispatcher.OnAbortAllAutoBackups();
    return true;
}

// AbortAutoBackup
static bool Decode_AbortAutoBackup(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    if (!(arguments.Get("Schedule", aSchedule)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAbortAutoBackup(aSchedule)
                                : dispatcher.OnAbortAutoBackup(aSchedule);
    return true;
}

// AutoBackupCapacityMonitoringCapacityWarning
static bool Decode_AutoBackupCapacityMonitoringCapacityWarning(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    ABCapacityWarning aWarning = ABCapacityWarning();
    OptionalArgument<__int64 > aTotalCapacity;
    OptionalArgument<__int64 > aFreeCapacity;
    OptionalArgument<double > aUsedPercent;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.GetEnum("Warning", aWarning)
        && arguments.Get("TotalCapacity", aTotalCapacity)
        && arguments.Get("FreeCapacity", aFreeCapacity)
        && arguments.Get("UsedPercent", aUsedPercent)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupCapacityMonitoringCapacityWarning(aDestination, aWarning, aTotalCapacity.pointer, aFreeCapacity.pointer, aUsedPercent.pointer, aTimeStamp)
                                : dispatcher.OnAutoBackupCapacityMonitoringCapacityWarning(aDestination, aWarning, aTotalCapacity.pointer, aFreeCapacity.pointer, aUsedPercent.pointer, aTimeStamp);
    return true;
}

// AutoBackupCapacityMonitoringFileAutoDeleted
static bool Decode_AutoBackupCapacityMonitoringFileAutoDeleted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    const wchar_t* aFileName = 0;
    OptionalArgument<__int64 > aFileSize;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("FileSize", aFileSize)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupCapacityMonitoringFileAutoDeleted(aDestination, aFileName, aFileSize.pointer, aTimeStamp)
                                : dispatcher.OnAutoBackupCapacityMonitoringFileAutoDeleted(aDestination, aFileName, aFileSize.pointer, aTimeStamp);
    return true;
}

// AutoBackupCapacityMonitoringOutOfDiskSpace
static bool Decode_AutoBackupCapacityMonitoringOutOfDiskSpace(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    OptionalArgument<__int64 > aTotalCapacity;
    OptionalArgument<__int64 > aFreeCapacity;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.Get("TotalCapacity", aTotalCapacity)
        && arguments.Get("FreeCapacity", aFreeCapacity)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupCapacityMonitoringOutOfDiskSpace(aDestination, aTotalCapacity.pointer, aFreeCapacity.pointer, aTimeStamp)
                                : dispatcher.OnAutoBackupCapacityMonitoringOutOfDiskSpace(aDestination, aTotalCapacity.pointer, aFreeCapacity.pointer, aTimeStamp);
    return true;
}

// AutoBackupFileDone
static bool Decode_AutoBackupFileDone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    __int32 aOperationIndex = 0;
    __int32 aFileIndex = 0;
    const wchar_t* aFileName = 0;
    __int64 aFileSize = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("OperationIndex", aOperationIndex)
        && arguments.Get("FileIndex", aFileIndex)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("FileSize", aFileSize)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupFileDone(aSchedule, aOperationIndex, aFileIndex, aFileName, aFileSize, aTimeStamp)
                                : dispatcher.OnAutoBackupFileDone(aSchedule, aOperationIndex, aFileIndex, aFileName, aFileSize, aTimeStamp);
    return true;
}

// AutoBackupFileProgress
static bool Decode_AutoBackupFileProgress(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    __int32 aOperationIndex = 0;
    __int32 aFileIndex = 0;
    __int32 aProgress = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("OperationIndex", aOperationIndex)
        && arguments.Get("FileIndex", aFileIndex)
        && arguments.Get("Progress", aProgress)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupFileProgress(aSchedule, aOperationIndex, aFileIndex, aProgress, aTimeStamp)
                                : dispatcher.OnAutoBackupFileProgress(aSchedule, aOperationIndex, aFileIndex, aProgress, aTimeStamp);
    return true;
}

// AutoBackupFileStarted
static bool Decode_AutoBackupFileStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    __int32 aOperationIndex = 0;
    __int32 aFileIndex = 0;
    const wchar_t* aFileName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("OperationIndex", aOperationIndex)
        && arguments.Get("FileIndex", aFileIndex)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupFileStarted(aSchedule, aOperationIndex, aFileIndex, aFileName, aTimeStamp)
                                : dispatcher.OnAutoBackupFileStarted(aSchedule, aOperationIndex, aFileIndex, aFileName, aTimeStamp);
    return true;
}

// AutoBackupOperationDone
static bool Decode_AutoBackupOperationDone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    __int32 aOperationIndex = 0;
    const wchar_t* aDestination = 0;
    bool aSuccess = false;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("OperationIndex", aOperationIndex)
        && arguments.GetText("Destination", aDestination, false)
        && arguments.Get("Success", aSuccess)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupOperationDone(aSchedule, aOperationIndex, aDestination, aSuccess, aTimeStamp)
                                : dispatcher.OnAutoBackupOperationDone(aSchedule, aOperationIndex, aDestination, aSuccess, aTimeStamp);
    return true;
}

// AutoBackupOperationStarted
static bool Decode_AutoBackupOperationStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    __int32 aOperationIndex = 0;
    const wchar_t* aDestination = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("OperationIndex", aOperationIndex)
        && arguments.GetText("Destination", aDestination, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupOperationStarted(aSchedule, aOperationIndex, aDestination, aTimeStamp)
                                : dispatcher.OnAutoBackupOperationStarted(aSchedule, aOperationIndex, aDestination, aTimeStamp);
    return true;
}

// AutoBackupScheduleDone
static bool Decode_AutoBackupScheduleDone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    TQLibDateTime aStartTime = TQLibDateTime();
    TQLibDateTime aStopTime = TQLibDateTime();
    bool aSuccess = false;
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("StartTime", aStartTime)
        && arguments.Get("StopTime", aStopTime)
        && arguments.Get("Success", aSuccess)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupScheduleDone(aSchedule, aStartTime, aStopTime, aSuccess)
                                : dispatcher.OnAutoBackupScheduleDone(aSchedule, aStartTime, aStopTime, aSuccess);
    return true;
}

// AutoBackupScheduleStarted
static bool Decode_AutoBackupScheduleStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    TQLibDateTime aStartTime = TQLibDateTime();
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.Get("StartTime", aStartTime)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookAutoBackupScheduleStarted(aSchedule, aStartTime)
                                : dispatcher.OnAutoBackupScheduleStarted(aSchedule, aStartTime);
    return true;
}

// BackupEvent
static bool Decode_BackupEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    const wchar_t* aDestination = 0;
    PlcBackupFormat aFormat = PlcBackupFormat();
    OptionalArgument<__int32 > aSecondsBefore;
    OptionalArgument<__int32 > aSecondsAfter;
    if (!(arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.GetText("Destination", aDestination, false)
        && arguments.GetEnum("Format", aFormat)
        && arguments.Get("SecondsBefore", aSecondsBefore)
        && arguments.Get("SecondsAfter", aSecondsAfter)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookBackupEvent(aEventID, aTypeID, aDestination, aFormat, aSecondsBefore.pointer, aSecondsAfter.pointer)
                                : dispatcher.OnBackupEvent(aEventID, aTypeID, aDestination, aFormat, aSecondsBefore.pointer, aSecondsAfter.pointer);
    return true;
}

// EventBackupDone
static bool Decode_EventBackupDone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aJobID = GUID();
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    bool aSuccess = false;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("JobID", aJobID)
        && arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.Get("Success", aSuccess)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventBackupDone(aJobID, aEventID, aTypeID, aSuccess, aTimeStamp)
                                : dispatcher.OnEventBackupDone(aJobID, aEventID, aTypeID, aSuccess, aTimeStamp);
    return true;
}

// EventBackupFileDone
static bool Decode_EventBackupFileDone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aJobID = GUID();
    const wchar_t* aFileName = 0;
    __int64 aFileSize = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("JobID", aJobID)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("FileSize", aFileSize)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventBackupFileDone(aJobID, aFileName, aFileSize, aTimeStamp)
                                : dispatcher.OnEventBackupFileDone(aJobID, aFileName, aFileSize, aTimeStamp);
    return true;
}

// EventBackupFileProgress
static bool Decode_EventBackupFileProgress(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aJobID = GUID();
    __int32 aProgress = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("JobID", aJobID)
        && arguments.Get("Progress", aProgress)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventBackupFileProgress(aJobID, aProgress, aTimeStamp)
                                : dispatcher.OnEventBackupFileProgress(aJobID, aProgress, aTimeStamp);
    return true;
}

// EventBackupFileStarted
static bool Decode_EventBackupFileStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aJobID = GUID();
    const wchar_t* aFileName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("JobID", aJobID)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventBackupFileStarted(aJobID, aFileName, aTimeStamp)
                                : dispatcher.OnEventBackupFileStarted(aJobID, aFileName, aTimeStamp);
    return true;
}

// EventBackupStarted
static bool Decode_EventBackupStarted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aJobID = GUID();
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    const wchar_t* aDestination = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("JobID", aJobID)
        && arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.GetText("Destination", aDestination, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookEventBackupStarted(aJobID, aEventID, aTypeID, aDestination, aTimeStamp)
                                : dispatcher.OnEventBackupStarted(aJobID, aEventID, aTypeID, aDestination, aTimeStamp);
    return true;
}

// StartAutoBackup
static bool Decode_StartAutoBackup(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcResourceID aSchedule = TPlcResourceID();
    OptionalArgument<PlcBackupFormat > aFormat;
    const wchar_t* aDestination = 0;
    if (!(arguments.Get("Schedule", aSchedule)
        && arguments.GetEnum("Format", aFormat)
        && arguments.GetText("Destination", aDestination, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStartAutoBackup(aSchedule, aFormat.pointer, aDestination)
                                : dispatcher.OnStartAutoBackup(aSchedule, aFormat.pointer, aDestination);
    return true;
}

// SafebagClose
static bool Decode_SafebagClose(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    const wchar_t* aSafebagNo = 0;
    TQLibDateTime aStartTime = TQLibDateTime();
    TQLibDateTime aStopTime = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    OptionalArgument<double > aDebit;
    OptionalArgument<double > aTotal;
    OptionalArgument<double > aDifference;
    OptionalArgument<bool > aHasDifference;
    OptionalArgument<double > aNotes;
    OptionalArgument<double > aCoins;
    OptionalArgument<double > aCheques;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.GetText("SafebagNo", aSafebagNo, false)
        && arguments.Get("StartTime", aStartTime)
        && arguments.Get("StopTime", aStopTime)
        && arguments.GetEnum("Step", aStep)
        && arguments.Get("Debit", aDebit)
        && arguments.Get("Total", aTotal)
        && arguments.Get("Difference", aDifference)
        && arguments.Get("HasDifference", aHasDifference)
        && arguments.Get("Notes", aNotes)
        && arguments.Get("Coins", aCoins)
        && arguments.Get("Cheques", aCheques)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagClose(aWorkingPlace, aSafebagNo, aStartTime, aStopTime, aStep, aDebit.pointer, aTotal.pointer, aDifference.pointer, aHasDifference.pointer, aNotes.pointer, aCoins.pointer, aCheques.pointer)
                                : dispatcher.OnSafebagClose(aWorkingPlace, aSafebagNo, aStartTime, aStopTime, aStep, aDebit.pointer, aTotal.pointer, aDifference.pointer, aHasDifference.pointer, aNotes.pointer, aCoins.pointer, aCheques.pointer);
    return true;
}

// SafebagData
static bool Decode_SafebagData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    const wchar_t* aSafebagNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    OptionalArgument<double > aDebit;
    OptionalArgument<double > aTotal;
    OptionalArgument<double > aDifference;
    OptionalArgument<bool > aHasDifference;
    OptionalArgument<double > aNotes;
    OptionalArgument<double > aCoins;
    OptionalArgument<double > aCheques;
    const wchar_t* aSafebagInfo = 0;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.GetText("SafebagNo", aSafebagNo, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("Step", aStep)
        && arguments.Get("Debit", aDebit)
        && arguments.Get("Total", aTotal)
        && arguments.Get("Difference", aDifference)
        && arguments.Get("HasDifference", aHasDifference)
        && arguments.Get("Notes", aNotes)
        && arguments.Get("Coins", aCoins)
        && arguments.Get("Cheques", aCheques)
        && arguments.GetText("SafebagInfo", aSafebagInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagData(aWorkingPlace, aSafebagNo, aTimeStamp, aStep, aDebit.pointer, aTotal.pointer, aDifference.pointer, aHasDifference.pointer, aNotes.pointer, aCoins.pointer, aCheques.pointer, aSafebagInfo)
                                : dispatcher.OnSafebagData(aWorkingPlace, aSafebagNo, aTimeStamp, aStep, aDebit.pointer, aTotal.pointer, aDifference.pointer, aHasDifference.pointer, aNotes.pointer, aCoins.pointer, aCheques.pointer, aSafebagInfo);
    return true;
}

// SafebagOpen
static bool Decode_SafebagOpen(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    const wchar_t* aSafebagNo = 0;
    TQLibDateTime aStartTime = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    const wchar_t* aSafebagInfo = 0;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.GetText("SafebagNo", aSafebagNo, false)
        && arguments.Get("StartTime", aStartTime)
        && arguments.GetEnum("Step", aStep)
        && arguments.GetText("SafebagInfo", aSafebagInfo, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagOpen(aWorkingPlace, aSafebagNo, aStartTime, aStep, aSafebagInfo)
                                : dispatcher.OnSafebagOpen(aWorkingPlace, aSafebagNo, aStartTime, aStep, aSafebagInfo);
    return true;
}

// SafebagPassingOfRiskData
static bool Decode_SafebagPassingOfRiskData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    const wchar_t* aSafebagNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    OptionalArgument<__int32 > aTourNo;
    const wchar_t* aPositionName = 0;
    OptionalArgument<__int32 > aUserID1;
    OptionalArgument<__int32 > aUserID2;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.GetText("SafebagNo", aSafebagNo, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("Step", aStep)
        && arguments.Get("TourNo", aTourNo)
        && arguments.GetText("PositionName", aPositionName, true)
        && arguments.Get("UserID1", aUserID1)
        && arguments.Get("UserID2", aUserID2)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagPassingOfRiskData(aWorkingPlace, aSafebagNo, aTimeStamp, aStep, aTourNo.pointer, aPositionName, aUserID1.pointer, aUserID2.pointer)
                                : dispatcher.OnSafebagPassingOfRiskData(aWorkingPlace, aSafebagNo, aTimeStamp, aStep, aTourNo.pointer, aPositionName, aUserID1.pointer, aUserID2.pointer);
    return true;
}

// SafebagPassingOfRiskStart
static bool Decode_SafebagPassingOfRiskStart(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    OptionalArgument<__int32 > aTourNo;
    OptionalArgument<__int32 > aUserID1;
    OptionalArgument<__int32 > aUserID2;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("Step", aStep)
        && arguments.Get("TourNo", aTourNo)
        && arguments.Get("UserID1", aUserID1)
        && arguments.Get("UserID2", aUserID2)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagPassingOfRiskStart(aWorkingPlace, aTimeStamp, aStep, aTourNo.pointer, aUserID1.pointer, aUserID2.pointer)
                                : dispatcher.OnSafebagPassingOfRiskStart(aWorkingPlace, aTimeStamp, aStep, aTourNo.pointer, aUserID1.pointer, aUserID2.pointer);
    return true;
}

// SafebagPassingOfRiskStop
static bool Decode_SafebagPassingOfRiskStop(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aWorkingPlace = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    SafebagStep aStep = SafebagStep();
    OptionalArgument<__int32 > aTourNo;
    if (!(arguments.Get("WorkingPlace", aWorkingPlace)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("Step", aStep)
        && arguments.Get("TourNo", aTourNo)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSafebagPassingOfRiskStop(aWorkingPlace, aTimeStamp, aStep, aTourNo.pointer)
                                : dispatcher.OnSafebagPassingOfRiskStop(aWorkingPlace, aTimeStamp, aStep, aTourNo.pointer);
    return true;
}

// VCAlarmQueueConfirm
static bool Decode_VCAlarmQueueConfirm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueConfirm(aViewer, aSelection)
                                : dispatcher.OnVCAlarmQueueConfirm(aViewer, aSelection);
    return true;
}

// VCAlarmQueueConfirmByInstance
static bool Decode_VCAlarmQueueConfirmByInstance(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int64 aAlarmID = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("AlarmID", aAlarmID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueConfirmByInstance(aViewer, aAlarmID)
                                : dispatcher.OnVCAlarmQueueConfirmByInstance(aViewer, aAlarmID);
    return true;
}

// VCAlarmQueueConfirmByType
static bool Decode_VCAlarmQueueConfirmByType(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("TypeID", aTypeID)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueConfirmByType(aViewer, aTypeID, aSelection)
                                : dispatcher.OnVCAlarmQueueConfirmByType(aViewer, aTypeID, aSelection);
    return true;
}

// VCAlarmQueueRemove
static bool Decode_VCAlarmQueueRemove(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueRemove(aViewer, aSelection)
                                : dispatcher.OnVCAlarmQueueRemove(aViewer, aSelection);
    return true;
}

// VCAlarmQueueRemoveByInstance
static bool Decode_VCAlarmQueueRemoveByInstance(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int64 aAlarmID = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("AlarmID", aAlarmID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueRemoveByInstance(aViewer, aAlarmID)
                                : dispatcher.OnVCAlarmQueueRemoveByInstance(aViewer, aAlarmID);
    return true;
}

// VCAlarmQueueRemoveByType
static bool Decode_VCAlarmQueueRemoveByType(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("TypeID", aTypeID)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueRemoveByType(aViewer, aTypeID, aSelection)
                                : dispatcher.OnVCAlarmQueueRemoveByType(aViewer, aTypeID, aSelection);
    return true;
}

// VCAlarmQueueSelect
static bool Decode_VCAlarmQueueSelect(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueSelect(aViewer, aSelection)
                                : dispatcher.OnVCAlarmQueueSelect(aViewer, aSelection);
    return true;
}

// VCAlarmQueueSelectByInstance
static bool Decode_VCAlarmQueueSelectByInstance(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int64 aAlarmID = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("AlarmID", aAlarmID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueSelectByInstance(aViewer, aAlarmID)
                                : dispatcher.OnVCAlarmQueueSelectByInstance(aViewer, aAlarmID);
    return true;
}

// VCAlarmQueueSelectByType
static bool Decode_VCAlarmQueueSelectByType(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    PlcViewerAlarmQueueSelection aSelection = PlcViewerAlarmQueueSelection();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("TypeID", aTypeID)
        && arguments.GetEnum("Selection", aSelection)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueSelectByType(aViewer, aTypeID, aSelection)
                                : dispatcher.OnVCAlarmQueueSelectByType(aViewer, aTypeID, aSelection);
    return true;
}

// VCChangeMapByName
static bool Decode_VCChangeMapByName(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aMapName = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("MapName", aMapName, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCChangeMapByName(aViewer, aMapName)
                                : dispatcher.OnVCChangeMapByName(aViewer, aMapName);
    return true;
}

// VCChangeSceneByName
static bool Decode_VCChangeSceneByName(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aSceneName = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("SceneName", aSceneName, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCChangeSceneByName(aViewer, aSceneName)
                                : dispatcher.OnVCChangeSceneByName(aViewer, aSceneName);
    return true;
}

// VCClearSceneByName
static bool Decode_VCClearSceneByName(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aSceneName = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("SceneName", aSceneName, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCClearSceneByName(aViewer, aSceneName)
                                : dispatcher.OnVCClearSceneByName(aViewer, aSceneName);
    return true;
}

// VCFullMode
static bool Decode_VCFullMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    bool aFullMode = false;
    OptionalArgument<bool > aSensitiveAreaEnabled;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("FullMode", aFullMode)
        && arguments.Get("SensitiveAreaEnabled", aSensitiveAreaEnabled)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCFullMode(aViewer, aFullMode, aSensitiveAreaEnabled.pointer)
                                : dispatcher.OnVCFullMode(aViewer, aFullMode, aSensitiveAreaEnabled.pointer);
    return true;
}

// VCSetAudioLevel
static bool Decode_VCSetAudioLevel(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int32 aAudioLevel = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("AudioLevel", aAudioLevel)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCSetAudioLevel(aViewer, aAudioLevel, aChannel.pointer)
                                : dispatcher.OnVCSetAudioLevel(arguments.LocalChannel(), aViewer, aAudioLevel, aChannel.pointer);
    return true;
}

// VCShowViewerText
static bool Decode_VCShowViewerText(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    bool aShowText = false;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("ShowText", aShowText)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCShowViewerText(aViewer, aShowText)
                                : dispatcher.OnVCShowViewerText(aViewer, aShowText);
    return true;
}

// VCStretchMode
static bool Decode_VCStretchMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    bool aStretchMode = false;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("StretchMode", aStretchMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCStretchMode(aViewer, aStretchMode)
                                : dispatcher.OnVCStretchMode(aViewer, aStretchMode);
    return true;
}

// ViewerChangeScene
static bool Decode_ViewerChangeScene(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int32 aScene = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Scene", aScene)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerChangeScene(aViewer, aScene)
                                : dispatcher.OnViewerChangeScene(aViewer, aScene);
    return true;
}

// ViewerClear
static bool Decode_ViewerClear(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    if (!(arguments.Get("Viewer", aViewer)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerClear(aViewer)
                                : dispatcher.OnViewerClear(aViewer);
    return true;
}

// ViewerClearScene
static bool Decode_ViewerClearScene(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    if (!(arguments.Get("Viewer", aViewer)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerClearScene(aViewer)
                                : dispatcher.OnViewerClearScene(aViewer);
    return true;
}

// ViewerClearTextOutput
static bool Decode_ViewerClearTextOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    if (!(arguments.Get("Viewer", aViewer)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerClearTextOutput(aViewer)
                                : dispatcher.OnViewerClearTextOutput(aViewer);
    return true;
}

// ViewerConnect
static bool Decode_ViewerConnect(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerConnect(aViewer, aChannel, aPlayMode)
                                : dispatcher.OnViewerConnect(arguments.LocalChannel(), aViewer, aChannel, aPlayMode);
    return true;
}

// ViewerConnectLive
static bool Decode_ViewerConnectLive(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerConnectLive(aViewer, aChannel)
                                : dispatcher.OnViewerConnectLive(arguments.LocalChannel(), aViewer, aChannel);
    return true;
}

// ViewerExportPicture
static bool Decode_ViewerExportPicture(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aFilePath = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("FilePath", aFilePath, false)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerExportPicture(aViewer, aFilePath, aChannel.pointer)
                                : dispatcher.OnViewerExportPicture(arguments.LocalChannel(), aViewer, aFilePath, aChannel.pointer);
    return true;
}

// ViewerJumpByTime
static bool Decode_ViewerJumpByTime(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    __int32 aTimeInSec = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.Get("TimeInSec", aTimeInSec)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerJumpByTime(aViewer, aChannel, aPlayMode, aTimeInSec)
                                : dispatcher.OnViewerJumpByTime(arguments.LocalChannel(), aViewer, aChannel, aPlayMode, aTimeInSec);
    return true;
}

// ViewerMaximize
static bool Decode_ViewerMaximize(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    if (!(arguments.Get("Viewer", aViewer)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerMaximize(aViewer)
                                : dispatcher.OnViewerMaximize(aViewer);
    return true;
}

// ViewerPlayFromTime
static bool Decode_ViewerPlayFromTime(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    TQLibDateTime aTime = TQLibDateTime();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.Get("Time", aTime)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerPlayFromTime(aViewer, aChannel, aPlayMode, aTime)
                                : dispatcher.OnViewerPlayFromTime(arguments.LocalChannel(), aViewer, aChannel, aPlayMode, aTime);
    return true;
}

// ViewerPrintPicture
static bool Decode_ViewerPrintPicture(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerPrintPicture(aViewer, aChannel.pointer)
                                : dispatcher.OnViewerPrintPicture(arguments.LocalChannel(), aViewer, aChannel.pointer);
    return true;
}

// ViewerSelect
static bool Decode_ViewerSelect(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    if (!(arguments.Get("Viewer", aViewer)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerSelect(aViewer)
                                : dispatcher.OnViewerSelect(aViewer);
    return true;
}

// ViewerSetPlayMode
static bool Decode_ViewerSetPlayMode(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    OptionalArgument<double > aPlaySpeed;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.Get("PlaySpeed", aPlaySpeed)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerSetPlayMode(aViewer, aPlayMode, aPlaySpeed.pointer)
                                : dispatcher.OnViewerSetPlayMode(aViewer, aPlayMode, aPlaySpeed.pointer);
    return true;
}

// ViewerShowAlarmByInstance
static bool Decode_ViewerShowAlarmByInstance(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int64 aAlarmID = 0;
    PlcViewerAlarmPlayMode aPlayMode = PlcViewerAlarmPlayMode();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("AlarmID", aAlarmID)
        && arguments.GetEnum("PlayMode", aPlayMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerShowAlarmByInstance(aViewer, aAlarmID, aPlayMode)
                                : dispatcher.OnViewerShowAlarmByInstance(aViewer, aAlarmID, aPlayMode);
    return true;
}

// ViewerShowAlarmByKey
static bool Decode_ViewerShowAlarmByKey(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    __int64 aForeignKey = 0;
    PlcViewerAlarmPlayMode aPlayMode = PlcViewerAlarmPlayMode();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("ForeignKey", aForeignKey)
        && arguments.GetEnum("PlayMode", aPlayMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerShowAlarmByKey(aViewer, aForeignKey, aPlayMode)
                                : dispatcher.OnViewerShowAlarmByKey(aViewer, aForeignKey, aPlayMode);
    return true;
}

// ViewerShowAlarmByType
static bool Decode_ViewerShowAlarmByType(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    OptionalArgument<__int64 > aForeignKey;
    PlcViewerAlarmPlayMode aPlayMode = PlcViewerAlarmPlayMode();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("TypeID", aTypeID)
        && arguments.Get("ForeignKey", aForeignKey)
        && arguments.GetEnum("PlayMode", aPlayMode)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerShowAlarmByType(aViewer, aTypeID, aForeignKey.pointer, aPlayMode)
                                : dispatcher.OnViewerShowAlarmByType(aViewer, aTypeID, aForeignKey.pointer, aPlayMode);
    return true;
}

// ViewerSyncAudioAndVideo
static bool Decode_ViewerSyncAudioAndVideo(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    bool aEnable = false;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Enable", aEnable)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerSyncAudioAndVideo(aViewer, aEnable, aChannel.pointer)
                                : dispatcher.OnViewerSyncAudioAndVideo(arguments.LocalChannel(), aViewer, aEnable, aChannel.pointer);
    return true;
}

// ViewerTextOutput
static bool Decode_ViewerTextOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aText = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("Text", aText, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerTextOutput(aViewer, aText)
                                : dispatcher.OnViewerTextOutput(aViewer, aText);
    return true;
}

// ImageExportNotification
static bool Decode_ImageExportNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcImageExportType aExportType = PlcImageExportType();
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aFilePath = 0;
    const wchar_t* aUser = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("ExportType", aExportType)
        && arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("FilePath", aFilePath, true)
        && arguments.GetText("User", aUser, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImageExportNotification(aViewer, aExportType, aChannel, aTimeStamp, aFilePath, aUser)
                                : dispatcher.OnImageExportNotification(arguments.LocalChannel(), aViewer, aExportType, aChannel, aTimeStamp, aFilePath, aUser);
    return true;
}

// SceneStoreModification
static bool Decode_SceneStoreModification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    GUID aSceneStoreID = GUID();
    const wchar_t* aSceneStoreName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    PlcSceneStoreModificationType aModificationType = PlcSceneStoreModificationType();
    const wchar_t* aUser = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("SceneStoreID", aSceneStoreID)
        && arguments.GetText("SceneStoreName", aSceneStoreName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("ModificationType", aModificationType)
        && arguments.GetText("User", aUser, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSceneStoreModification(aViewer, aSceneStoreID, aSceneStoreName, aTimeStamp, aModificationType, aUser)
                                : dispatcher.OnSceneStoreModification(aViewer, aSceneStoreID, aSceneStoreName, aTimeStamp, aModificationType, aUser);
    return true;
}

// VCAlarmQueueNotification
static bool Decode_VCAlarmQueueNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcViewerAlarmState aNotification = PlcViewerAlarmState();
    __int64 aAlarmID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    OptionalArgument<__int64 > aForeignKey;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("Notification", aNotification)
        && arguments.Get("AlarmID", aAlarmID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.Get("ForeignKey", aForeignKey)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCAlarmQueueNotification(aViewer, aNotification, aAlarmID, aTypeID, aForeignKey.pointer)
                                : dispatcher.OnVCAlarmQueueNotification(aViewer, aNotification, aAlarmID, aTypeID, aForeignKey.pointer);
    return true;
}

// VCMapChanged
static bool Decode_VCMapChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aMapName = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("MapName", aMapName, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCMapChanged(aViewer, aMapName)
                                : dispatcher.OnVCMapChanged(aViewer, aMapName);
    return true;
}

// VCSceneChanged
static bool Decode_VCSceneChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    const wchar_t* aSceneName = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetText("SceneName", aSceneName, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVCSceneChanged(aViewer, aSceneName)
                                : dispatcher.OnVCSceneChanged(aViewer, aSceneName);
    return true;
}

// ViewerCleared
static bool Decode_ViewerCleared(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerCleared(aViewer, aChannel.pointer, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnViewerCleared(arguments.LocalChannel(), aViewer, aChannel.pointer, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// ViewerConnected
static bool Decode_ViewerConnected(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerConnected(aViewer, aChannel, aPlayMode, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnViewerConnected(arguments.LocalChannel(), aViewer, aChannel, aPlayMode, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// ViewerPlayModeChanged
static bool Decode_ViewerPlayModeChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    OptionalArgument<TQLibDateTime > aChannelTime;
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.Get("ChannelTime", aChannelTime)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerPlayModeChanged(aViewer, aChannel, aPlayMode, aChannelTime.pointer, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnViewerPlayModeChanged(arguments.LocalChannel(), aViewer, aChannel, aPlayMode, aChannelTime.pointer, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// ViewerSelectionChanged
static bool Decode_ViewerSelectionChanged(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcViewerPlayMode aPlayMode = PlcViewerPlayMode();
    const wchar_t* aClientHost = 0;
    OptionalArgument<PlcClientType > aClientType;
    const wchar_t* aClientAccount = 0;
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("PlayMode", aPlayMode)
        && arguments.GetText("ClientHost", aClientHost, true)
        && arguments.GetEnum("ClientType", aClientType)
        && arguments.GetText("ClientAccount", aClientAccount, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookViewerSelectionChanged(aViewer, aChannel, aPlayMode, aClientHost, aClientType.pointer, aClientAccount)
                                : dispatcher.OnViewerSelectionChanged(arguments.LocalChannel(), aViewer, aChannel, aPlayMode, aClientHost, aClientType.pointer, aClientAccount);
    return true;
}

// BarcodeData
static bool Decode_BarcodeData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aScanner = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aCode = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Scanner", aScanner, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Code", aCode, false)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookBarcodeData(aScanner, aTimeStamp, aCode, aChannel.pointer)
                                : dispatcher.OnBarcodeData(arguments.LocalChannel(), aScanner, aTimeStamp, aCode, aChannel.pointer);
    return true;
}

// FillingPumpStatus
static bool Decode_FillingPumpStatus(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aTerminalName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    __int32 aPumpNo = 0;
    PlcPumpStatus aStatus = PlcPumpStatus();
    OptionalArgument<double > aAmount;
    OptionalArgument<double > aPrice;
    const wchar_t* aDetails = 0;
    if (!(arguments.GetText("TerminalName", aTerminalName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("PumpNo", aPumpNo)
        && arguments.GetEnum("Status", aStatus)
        && arguments.Get("Amount", aAmount)
        && arguments.Get("Price", aPrice)
        && arguments.GetText("Details", aDetails, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookFillingPumpStatus(aTerminalName, aTimeStamp, aPumpNo, aStatus, aAmount.pointer, aPrice.pointer, aDetails)
                                : dispatcher.OnFillingPumpStatus(aTerminalName, aTimeStamp, aPumpNo, aStatus, aAmount.pointer, aPrice.pointer, aDetails);
    return true;
}

// InterfaceRawAnswer
static bool Decode_InterfaceRawAnswer(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookInterfaceRawAnswer(aInterface, aTimeStamp, aData)
                                : dispatcher.OnInterfaceRawAnswer(aInterface, aTimeStamp, aData);
    return true;
}

// InterfaceRawData
static bool Decode_InterfaceRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aData = 0;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Data", aData, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookInterfaceRawData(aInterface, aTimeStamp, aData)
                                : dispatcher.OnInterfaceRawData(aInterface, aTimeStamp, aData);
    return true;
}

// POSData
static bool Decode_POSData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aTerminalName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aCashier = 0;
    OptionalArgument<__int64 > aReceiptNo;
    const wchar_t* aArticle = 0;
    OptionalArgument<double > aQuantity;
    OptionalArgument<double > aPrice;
    OptionalArgument<double > aAmount;
    const wchar_t* aText = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("TerminalName", aTerminalName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Cashier", aCashier, true)
        && arguments.Get("ReceiptNo", aReceiptNo)
        && arguments.GetText("Article", aArticle, true)
        && arguments.Get("Quantity", aQuantity)
        && arguments.Get("Price", aPrice)
        && arguments.Get("Amount", aAmount)
        && arguments.GetText("Text", aText, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPOSData(aTerminalName, aTimeStamp, aCashier, aReceiptNo.pointer, aArticle, aQuantity.pointer, aPrice.pointer, aAmount.pointer, aText, aChannel.pointer)
                                : dispatcher.OnPOSData(arguments.LocalChannel(), aTerminalName, aTimeStamp, aCashier, aReceiptNo.pointer, aArticle, aQuantity.pointer, aPrice.pointer, aAmount.pointer, aText, aChannel.pointer);
    return true;
}

// POSStatus
static bool Decode_POSStatus(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aTerminalName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    PlcPOSStatus aStatus = PlcPOSStatus();
    const wchar_t* aDetails = 0;
    if (!(arguments.GetText("TerminalName", aTerminalName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetEnum("Status", aStatus)
        && arguments.GetText("Details", aDetails, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPOSStatus(aTerminalName, aTimeStamp, aStatus, aDetails)
                                : dispatcher.OnPOSStatus(aTerminalName, aTimeStamp, aStatus, aDetails);
    return true;
}

// TerminalArticleData
static bool Decode_TerminalArticleData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aTerminalName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<__int32 > aCashierNo;
    OptionalArgument<__int64 > aReceiptNo;
    OptionalArgument<__int64 > aArticleNo;
    const wchar_t* aArticle = 0;
    OptionalArgument<double > aQuantity;
    OptionalArgument<double > aPrice;
    OptionalArgument<double > aAmount;
    OptionalArgument<double > aDiscount;
    OptionalArgument<bool > aCancellation;
    const wchar_t* aDetails = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("TerminalName", aTerminalName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("CashierNo", aCashierNo)
        && arguments.Get("ReceiptNo", aReceiptNo)
        && arguments.Get("ArticleNo", aArticleNo)
        && arguments.GetText("Article", aArticle, true)
        && arguments.Get("Quantity", aQuantity)
        && arguments.Get("Price", aPrice)
        && arguments.Get("Amount", aAmount)
        && arguments.Get("Discount", aDiscount)
        && arguments.Get("Cancellation", aCancellation)
        && arguments.GetText("Details", aDetails, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTerminalArticleData(aTerminalName, aTimeStamp, aCashierNo.pointer, aReceiptNo.pointer, aArticleNo.pointer, aArticle, aQuantity.pointer, aPrice.pointer, aAmount.pointer, aDiscount.pointer, aCancellation.pointer, aDetails, aChannel.pointer)
                                : dispatcher.OnTerminalArticleData(arguments.LocalChannel(), aTerminalName, aTimeStamp, aCashierNo.pointer, aReceiptNo.pointer, aArticleNo.pointer, aArticle, aQuantity.pointer, aPrice.pointer, aAmount.pointer, aDiscount.pointer, aCancellation.pointer, aDetails, aChannel.pointer);
    return true;
}

// TerminalPaymentData
static bool Decode_TerminalPaymentData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aTerminalName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<__int32 > aCashierNo;
    OptionalArgument<__int64 > aReceiptNo;
    const wchar_t* aPaymentType = 0;
    OptionalArgument<double > aAmount;
    const wchar_t* aCurrency = 0;
    const wchar_t* aCardNo = 0;
    const wchar_t* aDetails = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("TerminalName", aTerminalName, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("CashierNo", aCashierNo)
        && arguments.Get("ReceiptNo", aReceiptNo)
        && arguments.GetText("PaymentType", aPaymentType, true)
        && arguments.Get("Amount", aAmount)
        && arguments.GetText("Currency", aCurrency, true)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.GetText("Details", aDetails, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookTerminalPaymentData(aTerminalName, aTimeStamp, aCashierNo.pointer, aReceiptNo.pointer, aPaymentType, aAmount.pointer, aCurrency, aCardNo, aDetails, aChannel.pointer)
                                : dispatcher.OnTerminalPaymentData(arguments.LocalChannel(), aTerminalName, aTimeStamp, aCashierNo.pointer, aReceiptNo.pointer, aPaymentType, aAmount.pointer, aCurrency, aCardNo, aDetails, aChannel.pointer);
    return true;
}

// CancelExport
static bool Decode_CancelExport(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aExportID = GUID();
    PlcExportAbort aAbortFlag = PlcExportAbort();
    if (!(arguments.Get("ExportID", aExportID)
        && arguments.GetEnum("AbortFlag", aAbortFlag)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookCancelExport(aExportID, aAbortFlag)
                                : dispatcher.OnCancelExport(aExportID, aAbortFlag);
    return true;
}

// ExportFinished
static bool Decode_ExportFinished(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aExportID = GUID();
    PlcExportSuccess aSuccess = PlcExportSuccess();
    const wchar_t* aDescription = 0;
    if (!(arguments.Get("ExportID", aExportID)
        && arguments.GetEnum("Success", aSuccess)
        && arguments.GetText("Description", aDescription, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookExportFinished(aExportID, aSuccess, aDescription)
                                : dispatcher.OnExportFinished(aExportID, aSuccess, aDescription);
    return true;
}

// ExportProgress
static bool Decode_ExportProgress(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aExportID = GUID();
    __int32 aProgress = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("ExportID", aExportID)
        && arguments.Get("Progress", aProgress)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookExportProgress(aExportID, aProgress, aTimeStamp)
                                : dispatcher.OnExportProgress(aExportID, aProgress, aTimeStamp);
    return true;
}

// InitializeRemoteExport
static bool Decode_InitializeRemoteExport(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    GUID aDevice = GUID();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.Get("Device", aDevice)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookInitializeRemoteExport(aViewer, aDevice)
                                : dispatcher.OnInitializeRemoteExport(aViewer, aDevice);
    return true;
}

// SetExportMarker
static bool Decode_SetExportMarker(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aViewer = 0;
    PlcExportMarker aMarker = PlcExportMarker();
    if (!(arguments.Get("Viewer", aViewer)
        && arguments.GetEnum("Marker", aMarker)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSetExportMarker(aViewer, aMarker)
                                : dispatcher.OnSetExportMarker(aViewer, aMarker);
    return true;
}

// StartRemoteExport
static bool Decode_StartRemoteExport(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aExportID = GUID();
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    PlcBackupFormat aFormat = PlcBackupFormat();
    TQLibDateTime aStartTime = TQLibDateTime();
    TQLibDateTime aEndTime = TQLibDateTime();
    const wchar_t* aDestination = 0;
    if (!(arguments.Get("ExportID", aExportID)
        && arguments.Get("Channel", aChannel)
        && arguments.GetEnum("Format", aFormat)
        && arguments.Get("StartTime", aStartTime)
        && arguments.Get("EndTime", aEndTime)
        && arguments.GetText("Destination", aDestination, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStartRemoteExport(aExportID, aChannel, aFormat, aStartTime, aEndTime, aDestination)
                                : dispatcher.OnStartRemoteExport(arguments.LocalChannel(), aExportID, aChannel, aFormat, aStartTime, aEndTime, aDestination);
    return true;
}

// StartSceneStore
static bool Decode_StartSceneStore(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    GUID aSceneStoreID = GUID();
    const wchar_t* aCause = 0;
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aStartTime = TQLibDateTime();
    TQLibDateTime aEndTime = TQLibDateTime();
    if (!(arguments.Get("SceneStoreID", aSceneStoreID)
        && arguments.GetText("Cause", aCause, false)
        && arguments.Get("Channel", aChannel)
        && arguments.Get("StartTime", aStartTime)
        && arguments.Get("EndTime", aEndTime)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookStartSceneStore(aSceneStoreID, aCause, aChannel, aStartTime, aEndTime)
                                : dispatcher.OnStartSceneStore(arguments.LocalChannel(), aSceneStoreID, aCause, aChannel, aStartTime, aEndTime);
    return true;
}

// SkidataControl
static bool Decode_SkidataControl(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    PlcSkidataControl aControl = PlcSkidataControl();
    OptionalArgument<__int32 > aDeviceID;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.GetEnum("Control", aControl)
        && arguments.Get("DeviceID", aDeviceID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSkidataControl(aInterface, aControl, aDeviceID.pointer)
                                : dispatcher.OnSkidataControl(aInterface, aControl, aDeviceID.pointer);
    return true;
}

// SkidataDeviceEvent
static bool Decode_SkidataDeviceEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    __int32 aDeviceID = 0;
    __int32 aEventCode = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("EventCode", aEventCode)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSkidataDeviceEvent(aInterface, aDeviceID, aEventCode, aTimeStamp)
                                : dispatcher.OnSkidataDeviceEvent(aInterface, aDeviceID, aEventCode, aTimeStamp);
    return true;
}

// SkidataEntry
static bool Decode_SkidataEntry(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    PlcSkidataMsgCodeEntry aMessageCode = PlcSkidataMsgCodeEntry();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aCardNo = 0;
    OptionalArgument<__int32 > aDeviceID;
    const wchar_t* aPlateNo = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.GetEnum("MessageCode", aMessageCode)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.GetText("PlateNo", aPlateNo, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSkidataEntry(aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aPlateNo, aChannel.pointer)
                                : dispatcher.OnSkidataEntry(arguments.LocalChannel(), aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aPlateNo, aChannel.pointer);
    return true;
}

// SkidataExit
static bool Decode_SkidataExit(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    PlcSkidataMsgCodeExit aMessageCode = PlcSkidataMsgCodeExit();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aCardNo = 0;
    OptionalArgument<__int32 > aDeviceID;
    const wchar_t* aPlateNo = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.GetEnum("MessageCode", aMessageCode)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.GetText("PlateNo", aPlateNo, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSkidataExit(aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aPlateNo, aChannel.pointer)
                                : dispatcher.OnSkidataExit(arguments.LocalChannel(), aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aPlateNo, aChannel.pointer);
    return true;
}

// SkidataTransaction
static bool Decode_SkidataTransaction(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterface = 0;
    PlcSkidataMsgCodeTransaction aMessageCode = PlcSkidataMsgCodeTransaction();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aCardNo = 0;
    OptionalArgument<__int32 > aDeviceID;
    OptionalArgument<double > aAmount;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Interface", aInterface, false)
        && arguments.GetEnum("MessageCode", aMessageCode)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("CardNo", aCardNo, true)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("Amount", aAmount)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSkidataTransaction(aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aAmount.pointer, aChannel.pointer)
                                : dispatcher.OnSkidataTransaction(arguments.LocalChannel(), aInterface, aMessageCode, aTimeStamp, aCardNo, aDeviceID.pointer, aAmount.pointer, aChannel.pointer);
    return true;
}

// LPSPositionData
static bool Decode_LPSPositionData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aTagID = 0;
    PlcLpsStatus aStatus = PlcLpsStatus();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<double > aPosX;
    OptionalArgument<double > aPosY;
    OptionalArgument<double > aPosZ;
    OptionalArgument<double > aLatitude;
    OptionalArgument<double > aLongitude;
    OptionalArgument<__int32 > aAreaID;
    OptionalArgument<__int32 > aCellID;
    if (!(arguments.Get("TagID", aTagID)
        && arguments.GetEnum("Status", aStatus)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("PosX", aPosX)
        && arguments.Get("PosY", aPosY)
        && arguments.Get("PosZ", aPosZ)
        && arguments.Get("Latitude", aLatitude)
        && arguments.Get("Longitude", aLongitude)
        && arguments.Get("AreaID", aAreaID)
        && arguments.Get("CellID", aCellID)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLPSPositionData(aTagID, aStatus, aTimeStamp, aPosX.pointer, aPosY.pointer, aPosZ.pointer, aLatitude.pointer, aLongitude.pointer, aAreaID.pointer, aCellID.pointer)
                                : dispatcher.OnLPSPositionData(aTagID, aStatus, aTimeStamp, aPosX.pointer, aPosY.pointer, aPosZ.pointer, aLatitude.pointer, aLongitude.pointer, aAreaID.pointer, aCellID.pointer);
    return true;
}

// LPSQueryPosition
static bool Decode_LPSQueryPosition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aTagID = 0;
    const wchar_t* aData = 0;
    if (!(arguments.Get("TagID", aTagID)
        && arguments.GetText("Data", aData, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLPSQueryPosition(aTagID, aData)
                                : dispatcher.OnLPSQueryPosition(aTagID, aData);
    return true;
}

// VLMSVehicleAccessDenied
static bool Decode_VLMSVehicleAccessDenied(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const wchar_t* aGate = 0;
    const wchar_t* aReason = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetText("Gate", aGate, true)
        && arguments.GetText("Reason", aReason, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVLMSVehicleAccessDenied(aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aReason)
                                : dispatcher.OnVLMSVehicleAccessDenied(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aReason);
    return true;
}

// VLMSVehicleAccessExpired
static bool Decode_VLMSVehicleAccessExpired(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const wchar_t* aGate = 0;
    OptionalArgument<TQLibDateTime > aValidUntil;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetText("Gate", aGate, true)
        && arguments.Get("ValidUntil", aValidUntil)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVLMSVehicleAccessExpired(aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aValidUntil.pointer)
                                : dispatcher.OnVLMSVehicleAccessExpired(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aValidUntil.pointer);
    return true;
}

// VLMSVehicleAccessGranted
static bool Decode_VLMSVehicleAccessGranted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const wchar_t* aGate = 0;
    OptionalArgument<TQLibDateTime > aValidUntil;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetText("Gate", aGate, true)
        && arguments.Get("ValidUntil", aValidUntil)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVLMSVehicleAccessGranted(aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aValidUntil.pointer)
                                : dispatcher.OnVLMSVehicleAccessGranted(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aGate, aValidUntil.pointer);
    return true;
}

// VLMSVehicleAccessPending
static bool Decode_VLMSVehicleAccessPending(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    const wchar_t* aGate = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetText("Gate", aGate, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookVLMSVehicleAccessPending(aChannel, aTimeStamp, aPlateNo, aCountry, aGate)
                                : dispatcher.OnVLMSVehicleAccessPending(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aGate);
    return true;
}

// LogBarcodeData
static bool Decode_LogBarcodeData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aBarcode = 0;
    const wchar_t* aScanner = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<__int32 > aAreaID;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Barcode", aBarcode, false)
        && arguments.GetText("Scanner", aScanner, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("AreaID", aAreaID)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLogBarcodeData(aBarcode, aScanner, aTimeStamp, aAreaID.pointer, aChannel.pointer)
                                : dispatcher.OnLogBarcodeData(arguments.LocalChannel(), aBarcode, aScanner, aTimeStamp, aAreaID.pointer, aChannel.pointer);
    return true;
}

// LogBarcodeDataLPS
static bool Decode_LogBarcodeDataLPS(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aBarcode = 0;
    const wchar_t* aScanner = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    __int64 aTagID = 0;
    OptionalArgument<double > aPosX;
    OptionalArgument<double > aPosY;
    OptionalArgument<double > aPosZ;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.GetText("Barcode", aBarcode, false)
        && arguments.GetText("Scanner", aScanner, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("TagID", aTagID)
        && arguments.Get("PosX", aPosX)
        && arguments.Get("PosY", aPosY)
        && arguments.Get("PosZ", aPosZ)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLogBarcodeDataLPS(aBarcode, aScanner, aTimeStamp, aTagID, aPosX.pointer, aPosY.pointer, aPosZ.pointer, aChannel.pointer)
                                : dispatcher.OnLogBarcodeDataLPS(arguments.LocalChannel(), aBarcode, aScanner, aTimeStamp, aTagID, aPosX.pointer, aPosY.pointer, aPosZ.pointer, aChannel.pointer);
    return true;
}

// LogBarcodeID
static bool Decode_LogBarcodeID(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aBarcodeID = 0;
    const wchar_t* aScanner = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("BarcodeID", aBarcodeID)
        && arguments.GetText("Scanner", aScanner, false)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLogBarcodeID(aBarcodeID, aScanner, aTimeStamp, aChannel.pointer)
                                : dispatcher.OnLogBarcodeID(arguments.LocalChannel(), aBarcodeID, aScanner, aTimeStamp, aChannel.pointer);
    return true;
}

// LogNPRRecognition
static bool Decode_LogNPRRecognition(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aPlateNo = 0;
    const wchar_t* aCountry = 0;
    PlcNPRRestriction aRestriction = PlcNPRRestriction();
    OptionalArgument<__int32 > aReliability;
    OptionalArgument<TrafficDirection > aDirection;
    const wchar_t* aGate = 0;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("PlateNo", aPlateNo, false)
        && arguments.GetText("Country", aCountry, true)
        && arguments.GetEnum("Restriction", aRestriction)
        && arguments.Get("Reliability", aReliability)
        && arguments.GetEnum("Direction", aDirection)
        && arguments.GetText("Gate", aGate, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLogNPRRecognition(aChannel, aTimeStamp, aPlateNo, aCountry, aRestriction, aReliability.pointer, aDirection.pointer, aGate)
                                : dispatcher.OnLogNPRRecognition(arguments.LocalChannel(), aChannel, aTimeStamp, aPlateNo, aCountry, aRestriction, aReliability.pointer, aDirection.pointer, aGate);
    return true;
}

// LenelAccessEvent
static bool Decode_LenelAccessEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    OptionalArgument<__int32 > aSecondaryDeviceID;
    __int32 aSerialNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<LenelAccessResult > aAccessResult;
    OptionalArgument<__int64 > aBadgeID;
    const wchar_t* aCardholderName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("SecondaryDeviceID", aSecondaryDeviceID)
        && arguments.Get("SerialNo", aSerialNo)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.GetEnum("AccessResult", aAccessResult)
        && arguments.Get("BadgeID", aBadgeID)
        && arguments.GetText("CardholderName", aCardholderName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAccessEvent(aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aAccessResult.pointer, aBadgeID.pointer, aCardholderName, aChannel.pointer)
                                : dispatcher.OnLenelAccessEvent(arguments.LocalChannel(), aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aAccessResult.pointer, aBadgeID.pointer, aCardholderName, aChannel.pointer);
    return true;
}

// LenelAlarmInput
static bool Decode_LenelAlarmInput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aInputID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("InputID", aInputID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmInput(aPanelID, aDeviceID, aInputID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelAlarmInput(arguments.LocalChannel(), aPanelID, aDeviceID, aInputID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelAlarmInputResponse
static bool Decode_LenelAlarmInputResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aInputID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("InputID", aInputID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmInputResponse(aPanelID, aDeviceID, aInputID, aSuccess, aError)
                                : dispatcher.OnLenelAlarmInputResponse(aPanelID, aDeviceID, aInputID, aSuccess, aError);
    return true;
}

// LenelAlarmOutput
static bool Decode_LenelAlarmOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aOutputID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("OutputID", aOutputID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmOutput(aPanelID, aDeviceID, aOutputID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelAlarmOutput(arguments.LocalChannel(), aPanelID, aDeviceID, aOutputID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelAlarmOutputResponse
static bool Decode_LenelAlarmOutputResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aOutputID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("OutputID", aOutputID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmOutputResponse(aPanelID, aDeviceID, aOutputID, aSuccess, aError)
                                : dispatcher.OnLenelAlarmOutputResponse(aPanelID, aDeviceID, aOutputID, aSuccess, aError);
    return true;
}

// LenelAlarmPanel
static bool Decode_LenelAlarmPanel(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmPanel(aPanelID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelAlarmPanel(arguments.LocalChannel(), aPanelID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelAlarmPanelResponse
static bool Decode_LenelAlarmPanelResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelAlarmPanelResponse(aPanelID, aSuccess, aError)
                                : dispatcher.OnLenelAlarmPanelResponse(aPanelID, aSuccess, aError);
    return true;
}

// LenelFireEvent
static bool Decode_LenelFireEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    OptionalArgument<__int32 > aSecondaryDeviceID;
    __int32 aSerialNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("SecondaryDeviceID", aSecondaryDeviceID)
        && arguments.Get("SerialNo", aSerialNo)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelFireEvent(aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer)
                                : dispatcher.OnLenelFireEvent(arguments.LocalChannel(), aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer);
    return true;
}

// LenelGenericEvent
static bool Decode_LenelGenericEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    OptionalArgument<__int32 > aSecondaryDeviceID;
    __int32 aSerialNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("SecondaryDeviceID", aSecondaryDeviceID)
        && arguments.Get("SerialNo", aSerialNo)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelGenericEvent(aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer)
                                : dispatcher.OnLenelGenericEvent(arguments.LocalChannel(), aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer);
    return true;
}

// LenelIntercomEvent
static bool Decode_LenelIntercomEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    OptionalArgument<__int32 > aSecondaryDeviceID;
    __int32 aSerialNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<__int32 > aLineNo;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("SecondaryDeviceID", aSecondaryDeviceID)
        && arguments.Get("SerialNo", aSerialNo)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.Get("LineNo", aLineNo)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntercomEvent(aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aLineNo.pointer, aChannel.pointer)
                                : dispatcher.OnLenelIntercomEvent(arguments.LocalChannel(), aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aLineNo.pointer, aChannel.pointer);
    return true;
}

// LenelIntrusionArea
static bool Decode_LenelIntrusionArea(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aAreaID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("AreaID", aAreaID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionArea(aPanelID, aAreaID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelIntrusionArea(arguments.LocalChannel(), aPanelID, aAreaID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelIntrusionAreaResponse
static bool Decode_LenelIntrusionAreaResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aAreaID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("AreaID", aAreaID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionAreaResponse(aPanelID, aAreaID, aSuccess, aError)
                                : dispatcher.OnLenelIntrusionAreaResponse(aPanelID, aAreaID, aSuccess, aError);
    return true;
}

// LenelIntrusionDoor
static bool Decode_LenelIntrusionDoor(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDoorID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DoorID", aDoorID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionDoor(aPanelID, aDoorID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelIntrusionDoor(arguments.LocalChannel(), aPanelID, aDoorID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelIntrusionDoorResponse
static bool Decode_LenelIntrusionDoorResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDoorID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DoorID", aDoorID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionDoorResponse(aPanelID, aDoorID, aSuccess, aError)
                                : dispatcher.OnLenelIntrusionDoorResponse(aPanelID, aDoorID, aSuccess, aError);
    return true;
}

// LenelIntrusionZone
static bool Decode_LenelIntrusionZone(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    const wchar_t* aZoneID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.GetText("ZoneID", aZoneID, false)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionZone(aPanelID, aZoneID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelIntrusionZone(arguments.LocalChannel(), aPanelID, aZoneID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelIntrusionZoneOutput
static bool Decode_LenelIntrusionZoneOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    const wchar_t* aZoneID = 0;
    __int32 aOutputID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.GetText("ZoneID", aZoneID, false)
        && arguments.Get("OutputID", aOutputID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionZoneOutput(aPanelID, aZoneID, aOutputID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelIntrusionZoneOutput(arguments.LocalChannel(), aPanelID, aZoneID, aOutputID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelIntrusionZoneOutputResponse
static bool Decode_LenelIntrusionZoneOutputResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    const wchar_t* aZoneID = 0;
    __int32 aOutputID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.GetText("ZoneID", aZoneID, false)
        && arguments.Get("OutputID", aOutputID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionZoneOutputResponse(aPanelID, aZoneID, aOutputID, aSuccess, aError)
                                : dispatcher.OnLenelIntrusionZoneOutputResponse(aPanelID, aZoneID, aOutputID, aSuccess, aError);
    return true;
}

// LenelIntrusionZoneResponse
static bool Decode_LenelIntrusionZoneResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    const wchar_t* aZoneID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.GetText("ZoneID", aZoneID, false)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelIntrusionZoneResponse(aPanelID, aZoneID, aSuccess, aError)
                                : dispatcher.OnLenelIntrusionZoneResponse(aPanelID, aZoneID, aSuccess, aError);
    return true;
}

// LenelOffBoardRelayOutput
static bool Decode_LenelOffBoardRelayOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aRelayID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("RelayID", aRelayID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelOffBoardRelayOutput(aPanelID, aDeviceID, aRelayID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelOffBoardRelayOutput(arguments.LocalChannel(), aPanelID, aDeviceID, aRelayID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelOffBoardRelayOutputResponse
static bool Decode_LenelOffBoardRelayOutputResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aRelayID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("RelayID", aRelayID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelOffBoardRelayOutputResponse(aPanelID, aDeviceID, aRelayID, aSuccess, aError)
                                : dispatcher.OnLenelOffBoardRelayOutputResponse(aPanelID, aDeviceID, aRelayID, aSuccess, aError);
    return true;
}

// LenelOnBoardRelayOutput
static bool Decode_LenelOnBoardRelayOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aRelayID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("RelayID", aRelayID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelOnBoardRelayOutput(aPanelID, aDeviceID, aRelayID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelOnBoardRelayOutput(arguments.LocalChannel(), aPanelID, aDeviceID, aRelayID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelOnBoardRelayOutputResponse
static bool Decode_LenelOnBoardRelayOutputResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    __int32 aRelayID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("RelayID", aRelayID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelOnBoardRelayOutputResponse(aPanelID, aDeviceID, aRelayID, aSuccess, aError)
                                : dispatcher.OnLenelOnBoardRelayOutputResponse(aPanelID, aDeviceID, aRelayID, aSuccess, aError);
    return true;
}

// LenelRawData
static bool Decode_LenelRawData(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aData = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Data", aData, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelRawData(aData, aTimeStamp)
                                : dispatcher.OnLenelRawData(aData, aTimeStamp);
    return true;
}

// LenelReader
static bool Decode_LenelReader(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReader(aPanelID, aReaderID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelReader(arguments.LocalChannel(), aPanelID, aReaderID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelReaderInput1
static bool Decode_LenelReaderInput1(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderInput1(aPanelID, aReaderID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelReaderInput1(arguments.LocalChannel(), aPanelID, aReaderID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelReaderInput1Response
static bool Decode_LenelReaderInput1Response(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderInput1Response(aPanelID, aReaderID, aSuccess, aError)
                                : dispatcher.OnLenelReaderInput1Response(aPanelID, aReaderID, aSuccess, aError);
    return true;
}

// LenelReaderInput2
static bool Decode_LenelReaderInput2(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderInput2(aPanelID, aReaderID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelReaderInput2(arguments.LocalChannel(), aPanelID, aReaderID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelReaderInput2Response
static bool Decode_LenelReaderInput2Response(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderInput2Response(aPanelID, aReaderID, aSuccess, aError)
                                : dispatcher.OnLenelReaderInput2Response(aPanelID, aReaderID, aSuccess, aError);
    return true;
}

// LenelReaderOutput1
static bool Decode_LenelReaderOutput1(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderOutput1(aPanelID, aReaderID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelReaderOutput1(arguments.LocalChannel(), aPanelID, aReaderID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelReaderOutput1Response
static bool Decode_LenelReaderOutput1Response(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderOutput1Response(aPanelID, aReaderID, aSuccess, aError)
                                : dispatcher.OnLenelReaderOutput1Response(aPanelID, aReaderID, aSuccess, aError);
    return true;
}

// LenelReaderOutput2
static bool Decode_LenelReaderOutput2(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    __int32 aStatus = 0;
    const wchar_t* aName = 0;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Status", aStatus)
        && arguments.GetText("Name", aName, true)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderOutput2(aPanelID, aReaderID, aStatus, aName, aChannel.pointer)
                                : dispatcher.OnLenelReaderOutput2(arguments.LocalChannel(), aPanelID, aReaderID, aStatus, aName, aChannel.pointer);
    return true;
}

// LenelReaderOutput2Response
static bool Decode_LenelReaderOutput2Response(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderOutput2Response(aPanelID, aReaderID, aSuccess, aError)
                                : dispatcher.OnLenelReaderOutput2Response(aPanelID, aReaderID, aSuccess, aError);
    return true;
}

// LenelReaderResponse
static bool Decode_LenelReaderResponse(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aReaderID = 0;
    bool aSuccess = false;
    const wchar_t* aError = 0;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("ReaderID", aReaderID)
        && arguments.Get("Success", aSuccess)
        && arguments.GetText("Error", aError, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelReaderResponse(aPanelID, aReaderID, aSuccess, aError)
                                : dispatcher.OnLenelReaderResponse(aPanelID, aReaderID, aSuccess, aError);
    return true;
}

// LenelRefreshNames
static bool Decode_LenelRefreshNames(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelRefreshNames()
                                : dispatcher.OnLenelRefreshNames();
    return true;
}

// LenelSecurityEvent
static bool Decode_LenelSecurityEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aPanelID = 0;
    __int32 aDeviceID = 0;
    OptionalArgument<__int32 > aSecondaryDeviceID;
    __int32 aSerialNo = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<TPlcMediaChannelID > aChannel;
    if (!(arguments.Get("PanelID", aPanelID)
        && arguments.Get("DeviceID", aDeviceID)
        && arguments.Get("SecondaryDeviceID", aSecondaryDeviceID)
        && arguments.Get("SerialNo", aSerialNo)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.Get("Channel", aChannel)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelSecurityEvent(aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer)
                                : dispatcher.OnLenelSecurityEvent(arguments.LocalChannel(), aPanelID, aDeviceID, aSecondaryDeviceID.pointer, aSerialNo, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aChannel.pointer);
    return true;
}

// LenelVideoEvent
static bool Decode_LenelVideoEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    const wchar_t* aDescription = 0;
    OptionalArgument<LenelEventType > aEventType;
    OptionalArgument<LenelEventID > aEventID;
    OptionalArgument<TQLibDateTime > aStartTime;
    OptionalArgument<TQLibDateTime > aEndTime;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.GetText("Description", aDescription, false)
        && arguments.GetEnum("EventType", aEventType)
        && arguments.GetEnum("EventID", aEventID)
        && arguments.Get("StartTime", aStartTime)
        && arguments.Get("EndTime", aEndTime)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookLenelVideoEvent(aChannel, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aStartTime.pointer, aEndTime.pointer)
                                : dispatcher.OnLenelVideoEvent(arguments.LocalChannel(), aChannel, aTimeStamp, aDescription, aEventType.pointer, aEventID.pointer, aStartTime.pointer, aEndTime.pointer);
    return true;
}

// ImexCapacityFileAutoDeleted
static bool Decode_ImexCapacityFileAutoDeleted(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    const wchar_t* aFileName = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.GetText("FileName", aFileName, false)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexCapacityFileAutoDeleted(aDestination, aFileName, aTimeStamp)
                                : dispatcher.OnImexCapacityFileAutoDeleted(aDestination, aFileName, aTimeStamp);
    return true;
}

// ImexCapacityOutOfDiskSpace
static bool Decode_ImexCapacityOutOfDiskSpace(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    OptionalArgument<__int64 > aTotalCapacity;
    OptionalArgument<__int64 > aFreeCapacity;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.Get("TotalCapacity", aTotalCapacity)
        && arguments.Get("FreeCapacity", aFreeCapacity)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexCapacityOutOfDiskSpace(aDestination, aTotalCapacity.pointer, aFreeCapacity.pointer, aTimeStamp)
                                : dispatcher.OnImexCapacityOutOfDiskSpace(aDestination, aTotalCapacity.pointer, aFreeCapacity.pointer, aTimeStamp);
    return true;
}

// ImexCapacityWarning
static bool Decode_ImexCapacityWarning(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aDestination = 0;
    ABCapacityWarning aWarning = ABCapacityWarning();
    OptionalArgument<double > aUsedPercent;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Destination", aDestination, false)
        && arguments.GetEnum("Warning", aWarning)
        && arguments.Get("UsedPercent", aUsedPercent)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexCapacityWarning(aDestination, aWarning, aUsedPercent.pointer, aTimeStamp)
                                : dispatcher.OnImexCapacityWarning(aDestination, aWarning, aUsedPercent.pointer, aTimeStamp);
    return true;
}

// ImexExportEventImage
static bool Decode_ImexExportEventImage(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int64 aEventID = 0;
    TPlcEventTypeID aTypeID = TPlcEventTypeID();
    OptionalArgument<TPlcResourceID > aDestination;
    const wchar_t* aFilePath = 0;
    if (!(arguments.Get("EventID", aEventID)
        && arguments.Get("TypeID", aTypeID)
        && arguments.Get("Destination", aDestination)
        && arguments.GetText("FilePath", aFilePath, true)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexExportEventImage(aEventID, aTypeID, aDestination.pointer, aFilePath)
                                : dispatcher.OnImexExportEventImage(aEventID, aTypeID, aDestination.pointer, aFilePath);
    return true;
}

// ImexExportImageFromDB
static bool Decode_ImexExportImageFromDB(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    OptionalArgument<TPlcResourceID > aDestination;
    const wchar_t* aFilePath = 0;
    OptionalArgument<PlcImageExportType > aExportType;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("TimeStamp", aTimeStamp)
        && arguments.Get("Destination", aDestination)
        && arguments.GetText("FilePath", aFilePath, true)
        && arguments.GetEnum("ExportType", aExportType)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexExportImageFromDB(aChannel, aTimeStamp, aDestination.pointer, aFilePath, aExportType.pointer)
                                : dispatcher.OnImexExportImageFromDB(arguments.LocalChannel(), aChannel, aTimeStamp, aDestination.pointer, aFilePath, aExportType.pointer);
    return true;
}

// ImexExportImageFromLiveStream
static bool Decode_ImexExportImageFromLiveStream(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    TPlcMediaChannelID aChannel = TPlcMediaChannelID();
    OptionalArgument<TPlcResourceID > aDestination;
    const wchar_t* aFilePath = 0;
    OptionalArgument<PlcImageExportType > aExportType;
    if (!(arguments.Get("Channel", aChannel)
        && arguments.Get("Destination", aDestination)
        && arguments.GetText("FilePath", aFilePath, true)
        && arguments.GetEnum("ExportType", aExportType)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookImexExportImageFromLiveStream(aChannel, aDestination.pointer, aFilePath, aExportType.pointer)
                                : dispatcher.OnImexExportImageFromLiveStream(arguments.LocalChannel(), aChannel, aDestination.pointer, aFilePath, aExportType.pointer);
    return true;
}

// PPDeviceAlarm
static bool Decode_PPDeviceAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    PPSensorKind aSensor = PPSensorKind();
    OptionalArgument<PPCableKind > aCable;
    PPAlarmState aState = PPAlarmState();
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)
        && arguments.GetEnum("Sensor", aSensor)
        && arguments.GetEnum("Cable", aCable)
        && arguments.GetEnum("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPDeviceAlarm(aInterfaceID, aDeviceAddress, aSensor, aCable.pointer, aState)
                                : dispatcher.OnPPDeviceAlarm(aInterfaceID, aDeviceAddress, aSensor, aCable.pointer, aState);
    return true;
}

// PPDeviceInput
static bool Decode_PPDeviceInput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    __int32 aInput = 0;
    bool aActive = false;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)
        && arguments.Get("Input", aInput)
        && arguments.Get("Active", aActive)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPDeviceInput(aInterfaceID, aDeviceAddress, aInput, aActive)
                                : dispatcher.OnPPDeviceInput(aInterfaceID, aDeviceAddress, aInput, aActive);
    return true;
}

// PPDeviceOffline
static bool Decode_PPDeviceOffline(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPDeviceOffline(aInterfaceID, aDeviceAddress)
                                : dispatcher.OnPPDeviceOffline(aInterfaceID, aDeviceAddress);
    return true;
}

// PPDeviceOnline
static bool Decode_PPDeviceOnline(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPDeviceOnline(aInterfaceID, aDeviceAddress)
                                : dispatcher.OnPPDeviceOnline(aInterfaceID, aDeviceAddress);
    return true;
}

// PPInterfaceOffline
static bool Decode_PPInterfaceOffline(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPInterfaceOffline(aInterfaceID)
                                : dispatcher.OnPPInterfaceOffline(aInterfaceID);
    return true;
}

// PPInterfaceOnline
static bool Decode_PPInterfaceOnline(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPInterfaceOnline(aInterfaceID)
                                : dispatcher.OnPPInterfaceOnline(aInterfaceID);
    return true;
}

// PPQueryInterface
static bool Decode_PPQueryInterface(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPQueryInterface(aInterfaceID)
                                : dispatcher.OnPPQueryInterface(aInterfaceID);
    return true;
}

// PPSetDeviceOutput
static bool Decode_PPSetDeviceOutput(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    __int32 aOutput = 0;
    bool aActive = false;
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)
        && arguments.Get("Output", aOutput)
        && arguments.Get("Active", aActive)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPSetDeviceOutput(aInterfaceID, aDeviceAddress, aOutput, aActive)
                                : dispatcher.OnPPSetDeviceOutput(aInterfaceID, aDeviceAddress, aOutput, aActive);
    return true;
}

// PPSubcellAlarm
static bool Decode_PPSubcellAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    PPCableKind aCable = PPCableKind();
    __int32 aSubcell = 0;
    PPAlarmState aState = PPAlarmState();
    if (!(arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)
        && arguments.GetEnum("Cable", aCable)
        && arguments.Get("Subcell", aSubcell)
        && arguments.GetEnum("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPSubcellAlarm(aInterfaceID, aDeviceAddress, aCable, aSubcell, aState)
                                : dispatcher.OnPPSubcellAlarm(aInterfaceID, aDeviceAddress, aCable, aSubcell, aState);
    return true;
}

// PPZoneAlarm
static bool Decode_PPZoneAlarm(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aZoneID = 0;
    const wchar_t* aInterfaceID = 0;
    __int32 aDeviceAddress = 0;
    OptionalArgument<PPCableKind > aCable;
    OptionalArgument<__int32 > aSubcell;
    PPAlarmState aState = PPAlarmState();
    if (!(arguments.GetText("ZoneID", aZoneID, false)
        && arguments.GetText("InterfaceID", aInterfaceID, false)
        && arguments.Get("DeviceAddress", aDeviceAddress)
        && arguments.GetEnum("Cable", aCable)
        && arguments.Get("Subcell", aSubcell)
        && arguments.GetEnum("State", aState)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookPPZoneAlarm(aZoneID, aInterfaceID, aDeviceAddress, aCable.pointer, aSubcell.pointer, aState)
                                : dispatcher.OnPPZoneAlarm(aZoneID, aInterfaceID, aDeviceAddress, aCable.pointer, aSubcell.pointer, aState);
    return true;
}

// SMSCardReaderNotification
static bool Decode_SMSCardReaderNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aReaderID = 0;
    const wchar_t* aCardNo = 0;
    SMSRequestType aRequestType = SMSRequestType();
    SMSAccessResult aAccessResult = SMSAccessResult();
    OptionalArgument<SMSCardReaderError > aReaderError;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("ReaderID", aReaderID)
        && arguments.GetText("CardNo", aCardNo, false)
        && arguments.GetEnum("RequestType", aRequestType)
        && arguments.GetEnum("AccessResult", aAccessResult)
        && arguments.GetEnum("ReaderError", aReaderError)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSCardReaderNotification(aReaderID, aCardNo, aRequestType, aAccessResult, aReaderError.pointer, aTimeStamp)
                                : dispatcher.OnSMSCardReaderNotification(aReaderID, aCardNo, aRequestType, aAccessResult, aReaderError.pointer, aTimeStamp);
    return true;
}

// SMSDoorEvent
static bool Decode_SMSDoorEvent(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aDoorID = 0;
    SMSDoorState aState = SMSDoorState();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("DoorID", aDoorID)
        && arguments.GetEnum("State", aState)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSDoorEvent(aDoorID, aState, aTimeStamp)
                                : dispatcher.OnSMSDoorEvent(aDoorID, aState, aTimeStamp);
    return true;
}

// SMSIntercomNotification
static bool Decode_SMSIntercomNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aIntercomID = 0;
    SMSInterComInformation aInformation = SMSInterComInformation();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("IntercomID", aIntercomID)
        && arguments.GetEnum("Information", aInformation)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSIntercomNotification(aIntercomID, aInformation, aTimeStamp)
                                : dispatcher.OnSMSIntercomNotification(aIntercomID, aInformation, aTimeStamp);
    return true;
}

// SMSIONotification
static bool Decode_SMSIONotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    __int32 aContactID = 0;
    SMSIOStatus aStatus = SMSIOStatus();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.Get("ContactID", aContactID)
        && arguments.GetEnum("Status", aStatus)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSIONotification(aContactID, aStatus, aTimeStamp)
                                : dispatcher.OnSMSIONotification(aContactID, aStatus, aTimeStamp);
    return true;
}

// SMSOperatorNotification
static bool Decode_SMSOperatorNotification(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    const wchar_t* aOperator = 0;
    SMSOperatorStatus aStatus = SMSOperatorStatus();
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetText("Operator", aOperator, false)
        && arguments.GetEnum("Status", aStatus)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSOperatorNotification(aOperator, aStatus, aTimeStamp)
                                : dispatcher.OnSMSOperatorNotification(aOperator, aStatus, aTimeStamp);
    return true;
}

// SMSSystemInformation
static bool Decode_SMSSystemInformation(PluginActionsDispatcher& dispatcher, ActionArguments& arguments, PluginContinueMode& mode)
{
    SMSSystemStatus aStatus = SMSSystemStatus();
    const wchar_t* aDescription = 0;
    TQLibDateTime aTimeStamp = TQLibDateTime();
    if (!(arguments.GetEnum("Status", aStatus)
        && arguments.GetText("Description", aDescription, true)
        && arguments.Get("TimeStamp", aTimeStamp)))
        return false;
    mode = arguments.IsHooked() ? dispatcher.OnHookSMSSystemInformation(aStatus, aDescription, aTimeStamp)
                                : dispatcher.OnSMSSystemInformation(aStatus, aDescription, aTimeStamp);
    return true;
}

// The decoders, sorted by action name
static const ActionDecoderEntry actionDecoders[] =
{
    { "ABCConnect", Decode_ABCConnect },
    { "ABCDisconnect", Decode_ABCDisconnect },
    { "ABCPlayFile", Decode_ABCPlayFile },
    { "ACSAccessDenied", Decode_ACSAccessDenied },
    { "ACSAccessGranted", Decode_ACSAccessGranted },
    { "ACSRawAnswer", Decode_ACSRawAnswer },
    { "ACSRawData", Decode_ACSRawData },
    { "ATMRawAnswer", Decode_ATMRawAnswer },
    { "ATMRawData", Decode_ATMRawData },
    { "ATMTransaction", Decode_ATMTransaction },
    { "AbortAllAutoBackups", Decode_AbortAllAutoBackups },
    { "AbortAutoBackup", Decode_AbortAutoBackup },
    { "ActivateExternalProcess", Decode_ActivateExternalProcess },
    { "AutoBackupCapacityMonitoringCapacityWarning", Decode_AutoBackupCapacityMonitoringCapacityWarning },
    { "AutoBackupCapacityMonitoringFileAutoDeleted", Decode_AutoBackupCapacityMonitoringFileAutoDeleted },
    { "AutoBackupCapacityMonitoringOutOfDiskSpace", Decode_AutoBackupCapacityMonitoringOutOfDiskSpace },
    { "AutoBackupFileDone", Decode_AutoBackupFileDone },
    { "AutoBackupFileProgress", Decode_AutoBackupFileProgress },
    { "AutoBackupFileStarted", Decode_AutoBackupFileStarted },
    { "AutoBackupOperationDone", Decode_AutoBackupOperationDone },
    { "AutoBackupOperationStarted", Decode_AutoBackupOperationStarted },
    { "AutoBackupScheduleDone", Decode_AutoBackupScheduleDone },
    { "AutoBackupScheduleStarted", Decode_AutoBackupScheduleStarted },
    { "AutoFocusOff", Decode_AutoFocusOff },
    { "AutoFocusOn", Decode_AutoFocusOn },
    { "BackupEvent", Decode_BackupEvent },
    { "BarcodeData", Decode_BarcodeData },
    { "BlockingFilterActivate", Decode_BlockingFilterActivate },
    { "BlockingFilterDeactivate", Decode_BlockingFilterDeactivate },
    { "CPAMeasurement", Decode_CPAMeasurement },
    { "CameraAbsolutePosition", Decode_CameraAbsolutePosition },
    { "CameraApplyProfile", Decode_CameraApplyProfile },
    { "CameraAreaZoom", Decode_CameraAreaZoom },
    { "CameraBacklightCompensationMode", Decode_CameraBacklightCompensationMode },
    { "CameraClearPrePosText", Decode_CameraClearPrePosText },
    { "CameraDayNightMode", Decode_CameraDayNightMode },
    { "CameraLightOff", Decode_CameraLightOff },
    { "CameraLightOn", Decode_CameraLightOn },
    { "CameraManualIrisOff", Decode_CameraManualIrisOff },
    { "CameraManualIrisOn", Decode_CameraManualIrisOn },
    { "CameraOff", Decode_CameraOff },
    { "CameraOn", Decode_CameraOn },
    { "CameraPumpOff", Decode_CameraPumpOff },
    { "CameraPumpOn", Decode_CameraPumpOn },
    { "CameraRAWOutput", Decode_CameraRAWOutput },
    { "CameraSelectCharMode", Decode_CameraSelectCharMode },
    { "CameraSetPrePosText", Decode_CameraSetPrePosText },
    { "CameraSpecFuncUOff", Decode_CameraSpecFuncUOff },
    { "CameraSpecFuncUOn", Decode_CameraSpecFuncUOn },
    { "CameraSpecFuncVOff", Decode_CameraSpecFuncVOff },
    { "CameraSpecFuncVOn", Decode_CameraSpecFuncVOn },
    { "CameraSpecFuncXOff", Decode_CameraSpecFuncXOff },
    { "CameraSpecFuncXOn", Decode_CameraSpecFuncXOn },
    { "CameraSpecFuncYOff", Decode_CameraSpecFuncYOff },
    { "CameraSpecFuncYOn", Decode_CameraSpecFuncYOn },
    { "CameraStopAll", Decode_CameraStopAll },
    { "CameraTextOff", Decode_CameraTextOff },
    { "CameraTextOn", Decode_CameraTextOn },
    { "CameraTourStart", Decode_CameraTourStart },
    { "CameraTourStop", Decode_CameraTourStop },
    { "CameraVersionOff", Decode_CameraVersionOff },
    { "CameraVersionOn", Decode_CameraVersionOn },
    { "CameraWashOff", Decode_CameraWashOff },
    { "CameraWashOn", Decode_CameraWashOn },
    { "CancelExport", Decode_CancelExport },
    { "CaseClosed", Decode_CaseClosed },
    { "CaseOpened", Decode_CaseOpened },
    { "ChangeADParameterSet", Decode_ChangeADParameterSet },
    { "ChangeCPAParameterSet", Decode_ChangeCPAParameterSet },
    { "ChangeCameraProfile", Decode_ChangeCameraProfile },
    { "ChangePelvanxParameterSet", Decode_ChangePelvanxParameterSet },
    { "ChangeVMDParameterSet", Decode_ChangeVMDParameterSet },
    { "ChangeZetraParameterSet", Decode_ChangeZetraParameterSet },
    { "ChannelError", Decode_ChannelError },
    { "ChannelInfo", Decode_ChannelInfo },
    { "ChannelLiveCheck", Decode_ChannelLiveCheck },
    { "ChannelWarning", Decode_ChannelWarning },
    { "CustomAction", Decode_CustomAction },
    { "DatabaseRecordingInfoRing", Decode_DatabaseRecordingInfoRing },
    { "DatabaseRecordingInfoTotal", Decode_DatabaseRecordingInfoTotal },
    { "DatabaseStarted", Decode_DatabaseStarted },
    { "DefaultPosCallUp", Decode_DefaultPosCallUp },
    { "DefaultPosClear", Decode_DefaultPosClear },
    { "DefaultPosSave", Decode_DefaultPosSave },
    { "DeviceFound", Decode_DeviceFound },
    { "DeviceNewFirmware", Decode_DeviceNewFirmware },
    { "DevicePluginError", Decode_DevicePluginError },
    { "DevicePluginState", Decode_DevicePluginState },
    { "DeviceReattached", Decode_DeviceReattached },
    { "DeviceRemoved", Decode_DeviceRemoved },
    { "DigitalInput", Decode_DigitalInput },
    { "EventBackupDone", Decode_EventBackupDone },
    { "EventBackupFileDone", Decode_EventBackupFileDone },
    { "EventBackupFileProgress", Decode_EventBackupFileProgress },
    { "EventBackupFileStarted", Decode_EventBackupFileStarted },
    { "EventBackupStarted", Decode_EventBackupStarted },
    { "EventRecordingChanged", Decode_EventRecordingChanged },
    { "EventStarted", Decode_EventStarted },
    { "EventStopped", Decode_EventStopped },
    { "ExportFinished", Decode_ExportFinished },
    { "ExportProgress", Decode_ExportProgress },
    { "FRCNotification", Decode_FRCNotification },
    { "FastSpeedOff", Decode_FastSpeedOff },
    { "FastSpeedOn", Decode_FastSpeedOn },
    { "FillingPumpStatus", Decode_FillingPumpStatus },
    { "FocusFar", Decode_FocusFar },
    { "FocusNear", Decode_FocusNear },
    { "FocusStop", Decode_FocusStop },
    { "IASSettingsChanged", Decode_IASSettingsChanged },
    { "IPCamFailoverNotification", Decode_IPCamFailoverNotification },
    { "IPCamFailoverRestore", Decode_IPCamFailoverRestore },
    { "IPCameraRawCommand", Decode_IPCameraRawCommand },
    { "IPSwitchOperation", Decode_IPSwitchOperation },
    { "ImageExportNotification", Decode_ImageExportNotification },
    { "ImexCapacityFileAutoDeleted", Decode_ImexCapacityFileAutoDeleted },
    { "ImexCapacityOutOfDiskSpace", Decode_ImexCapacityOutOfDiskSpace },
    { "ImexCapacityWarning", Decode_ImexCapacityWarning },
    { "ImexExportEventImage", Decode_ImexExportEventImage },
    { "ImexExportImageFromDB", Decode_ImexExportImageFromDB },
    { "ImexExportImageFromLiveStream", Decode_ImexExportImageFromLiveStream },
    { "InfoEvent", Decode_InfoEvent },
    { "InitializeRemoteExport", Decode_InitializeRemoteExport },
    { "InterfaceRawAnswer", Decode_InterfaceRawAnswer },
    { "InterfaceRawData", Decode_InterfaceRawData },
    { "IrisClose", Decode_IrisClose },
    { "IrisOpen", Decode_IrisOpen },
    { "IrisStop", Decode_IrisStop },
    { "KeyPressed", Decode_KeyPressed },
    { "KeyReleased", Decode_KeyReleased },
    { "KillAllEvents", Decode_KillAllEvents },
    { "KillEvent", Decode_KillEvent },
    { "KillEventByID", Decode_KillEventByID },
    { "LPSPositionData", Decode_LPSPositionData },
    { "LPSQueryPosition", Decode_LPSQueryPosition },
    { "LenelAccessEvent", Decode_LenelAccessEvent },
    { "LenelAlarmInput", Decode_LenelAlarmInput },
    { "LenelAlarmInputResponse", Decode_LenelAlarmInputResponse },
    { "LenelAlarmOutput", Decode_LenelAlarmOutput },
    { "LenelAlarmOutputResponse", Decode_LenelAlarmOutputResponse },
    { "LenelAlarmPanel", Decode_LenelAlarmPanel },
    { "LenelAlarmPanelResponse", Decode_LenelAlarmPanelResponse },
    { "LenelFireEvent", Decode_LenelFireEvent },
    { "LenelGenericEvent", Decode_LenelGenericEvent },
    { "LenelIntercomEvent", Decode_LenelIntercomEvent },
    { "LenelIntrusionArea", Decode_LenelIntrusionArea },
    { "LenelIntrusionAreaResponse", Decode_LenelIntrusionAreaResponse },
    { "LenelIntrusionDoor", Decode_LenelIntrusionDoor },
    { "LenelIntrusionDoorResponse", Decode_LenelIntrusionDoorResponse },
    { "LenelIntrusionZone", Decode_LenelIntrusionZone },
    { "LenelIntrusionZoneOutput", Decode_LenelIntrusionZoneOutput },
    { "LenelIntrusionZoneOutputResponse", Decode_LenelIntrusionZoneOutputResponse },
    { "LenelIntrusionZoneResponse", Decode_LenelIntrusionZoneResponse },
    { "LenelOffBoardRelayOutput", Decode_LenelOffBoardRelayOutput },
    { "LenelOffBoardRelayOutputResponse", Decode_LenelOffBoardRelayOutputResponse },
    { "LenelOnBoardRelayOutput", Decode_LenelOnBoardRelayOutput },
    { "LenelOnBoardRelayOutputResponse", Decode_LenelOnBoardRelayOutputResponse },
    { "LenelRawData", Decode_LenelRawData },
    { "LenelReader", Decode_LenelReader },
    { "LenelReaderInput1", Decode_LenelReaderInput1 },
    { "LenelReaderInput1Response", Decode_LenelReaderInput1Response },
    { "LenelReaderInput2", Decode_LenelReaderInput2 },
    { "LenelReaderInput2Response", Decode_LenelReaderInput2Response },
    { "LenelReaderOutput1", Decode_LenelReaderOutput1 },
    { "LenelReaderOutput1Response", Decode_LenelReaderOutput1Response },
    { "LenelReaderOutput2", Decode_LenelReaderOutput2 },
    { "LenelReaderOutput2Response", Decode_LenelReaderOutput2Response },
    { "LenelReaderResponse", Decode_LenelReaderResponse },
    { "LenelRefreshNames", Decode_LenelRefreshNames },
    { "LenelSecurityEvent", Decode_LenelSecurityEvent },
    { "LenelVideoEvent", Decode_LenelVideoEvent },
    { "LiveCheck", Decode_LiveCheck },
    { "LogBarcodeData", Decode_LogBarcodeData },
    { "LogBarcodeDataLPS", Decode_LogBarcodeDataLPS },
    { "LogBarcodeID", Decode_LogBarcodeID },
    { "LogNPRRecognition", Decode_LogNPRRecognition },
    { "MakeCPAReferenceImage", Decode_MakeCPAReferenceImage },
    { "MediaChannelSetupInfo", Decode_MediaChannelSetupInfo },
    { "MoveToAbsolutePosition", Decode_MoveToAbsolutePosition },
    { "MoveToAbsolutePositionEx", Decode_MoveToAbsolutePositionEx },
    { "MoveToBySpeed", Decode_MoveToBySpeed },
    { "MoveToRelativePosition", Decode_MoveToRelativePosition },
    { "MoveToRelativePositionEx", Decode_MoveToRelativePositionEx },
    { "NPRRawData", Decode_NPRRawData },
    { "NPRRecognition", Decode_NPRRecognition },
    { "NQR71ResetMainboard", Decode_NQR71ResetMainboard },
    { "NQR71Temperature", Decode_NQR71Temperature },
    { "NQR71WDActivate", Decode_NQR71WDActivate },
    { "NQR71WDDeactivate", Decode_NQR71WDDeactivate },
    { "NQR71WDTrigger", Decode_NQR71WDTrigger },
    { "POSData", Decode_POSData },
    { "POSStatus", Decode_POSStatus },
    { "PPDeviceAlarm", Decode_PPDeviceAlarm },
    { "PPDeviceInput", Decode_PPDeviceInput },
    { "PPDeviceOffline", Decode_PPDeviceOffline },
    { "PPDeviceOnline", Decode_PPDeviceOnline },
    { "PPInterfaceOffline", Decode_PPInterfaceOffline },
    { "PPInterfaceOnline", Decode_PPInterfaceOnline },
    { "PPQueryInterface", Decode_PPQueryInterface },
    { "PPSetDeviceOutput", Decode_PPSetDeviceOutput },
    { "PPSubcellAlarm", Decode_PPSubcellAlarm },
    { "PPZoneAlarm", Decode_PPZoneAlarm },
    { "PanAuto", Decode_PanAuto },
    { "PanLeft", Decode_PanLeft },
    { "PanRight", Decode_PanRight },
    { "PanStop", Decode_PanStop },
    { "PelvanxChannelCounter", Decode_PelvanxChannelCounter },
    { "PelvanxChannelCounterThreshold", Decode_PelvanxChannelCounterThreshold },
    { "PelvanxChannelSetCounter", Decode_PelvanxChannelSetCounter },
    { "PelvanxFrameRawData", Decode_PelvanxFrameRawData },
    { "PelvanxGroupCounter", Decode_PelvanxGroupCounter },
    { "PelvanxGroupCounterThreshold", Decode_PelvanxGroupCounterThreshold },
    { "PelvanxGroupSetCounter", Decode_PelvanxGroupSetCounter },
    { "PelvanxObjectRawData", Decode_PelvanxObjectRawData },
    { "PelvanxTunnelAlarm", Decode_PelvanxTunnelAlarm },
    { "PrePosCallUp", Decode_PrePosCallUp },
    { "PrePosClear", Decode_PrePosClear },
    { "PrePosSave", Decode_PrePosSave },
    { "QUILMalarm", Decode_QUILMalarm },
    { "RedundantPowerFailure", Decode_RedundantPowerFailure },
    { "RedundantPowerOk", Decode_RedundantPowerOk },
    { "ResetMainboard", Decode_ResetMainboard },
    { "SMRPViewerCleared", Decode_SMRPViewerCleared },
    { "SMRPViewerConnected", Decode_SMRPViewerConnected },
    { "SMSCardReaderNotification", Decode_SMSCardReaderNotification },
    { "SMSDoorEvent", Decode_SMSDoorEvent },
    { "SMSIONotification", Decode_SMSIONotification },
    { "SMSIntercomNotification", Decode_SMSIntercomNotification },
    { "SMSOperatorNotification", Decode_SMSOperatorNotification },
    { "SMSSystemInformation", Decode_SMSSystemInformation },
    { "SMTPMailSend", Decode_SMTPMailSend },
    { "SafebagClose", Decode_SafebagClose },
    { "SafebagData", Decode_SafebagData },
    { "SafebagOpen", Decode_SafebagOpen },
    { "SafebagPassingOfRiskData", Decode_SafebagPassingOfRiskData },
    { "SafebagPassingOfRiskStart", Decode_SafebagPassingOfRiskStart },
    { "SafebagPassingOfRiskStop", Decode_SafebagPassingOfRiskStop },
    { "SceneStoreModification", Decode_SceneStoreModification },
    { "SensorAlarmFinished", Decode_SensorAlarmFinished },
    { "SensorAudioAlarm", Decode_SensorAudioAlarm },
    { "SensorInhibitAlarmFinished", Decode_SensorInhibitAlarmFinished },
    { "SensorInhibitVideoAlarm", Decode_SensorInhibitVideoAlarm },
    { "SensorVideoAlarm", Decode_SensorVideoAlarm },
    { "SetCameraText", Decode_SetCameraText },
    { "SetClientVCA", Decode_SetClientVCA },
    { "SetClock", Decode_SetClock },
    { "SetDigitalOutput", Decode_SetDigitalOutput },
    { "SetExportMarker", Decode_SetExportMarker },
    { "SetLED", Decode_SetLED },
    { "SetLEDBlink", Decode_SetLEDBlink },
    { "SetSystemTime", Decode_SetSystemTime },
    { "SetTestPictureMode", Decode_SetTestPictureMode },
    { "SetWatchdog", Decode_SetWatchdog },
    { "SetupChanged", Decode_SetupChanged },
    { "SetupUploadProgress", Decode_SetupUploadProgress },
    { "SkidataControl", Decode_SkidataControl },
    { "SkidataDeviceEvent", Decode_SkidataDeviceEvent },
    { "SkidataEntry", Decode_SkidataEntry },
    { "SkidataExit", Decode_SkidataExit },
    { "SkidataTransaction", Decode_SkidataTransaction },
    { "StartAutoBackup", Decode_StartAutoBackup },
    { "StartEvent", Decode_StartEvent },
    { "StartRemoteExport", Decode_StartRemoteExport },
    { "StartSceneStore", Decode_StartSceneStore },
    { "StopAllEvents", Decode_StopAllEvents },
    { "StopEvent", Decode_StopEvent },
    { "StopEventByID", Decode_StopEventByID },
    { "SystemError", Decode_SystemError },
    { "SystemInfo", Decode_SystemInfo },
    { "SystemSettingsChanged", Decode_SystemSettingsChanged },
    { "SystemStarted", Decode_SystemStarted },
    { "SystemTerminating", Decode_SystemTerminating },
    { "SystemWarning", Decode_SystemWarning },
    { "Temperature", Decode_Temperature },
    { "TerminalArticleData", Decode_TerminalArticleData },
    { "TerminalPaymentData", Decode_TerminalPaymentData },
    { "TiltDown", Decode_TiltDown },
    { "TiltStop", Decode_TiltStop },
    { "TiltUp", Decode_TiltUp },
    { "TransferBinaryBuffer", Decode_TransferBinaryBuffer },
    { "TransferBinaryChannelBuffer", Decode_TransferBinaryChannelBuffer },
    { "UserLogin", Decode_UserLogin },
    { "UserLoginFailed", Decode_UserLoginFailed },
    { "UserLogout", Decode_UserLogout },
    { "VCASetArmed", Decode_VCASetArmed },
    { "VCAStatusAnswer", Decode_VCAStatusAnswer },
    { "VCAStatusRequest", Decode_VCAStatusRequest },
    { "VCAlarmQueueConfirm", Decode_VCAlarmQueueConfirm },
    { "VCAlarmQueueConfirmByInstance", Decode_VCAlarmQueueConfirmByInstance },
    { "VCAlarmQueueConfirmByType", Decode_VCAlarmQueueConfirmByType },
    { "VCAlarmQueueNotification", Decode_VCAlarmQueueNotification },
    { "VCAlarmQueueRemove", Decode_VCAlarmQueueRemove },
    { "VCAlarmQueueRemoveByInstance", Decode_VCAlarmQueueRemoveByInstance },
    { "VCAlarmQueueRemoveByType", Decode_VCAlarmQueueRemoveByType },
    { "VCAlarmQueueSelect", Decode_VCAlarmQueueSelect },
    { "VCAlarmQueueSelectByInstance", Decode_VCAlarmQueueSelectByInstance },
    { "VCAlarmQueueSelectByType", Decode_VCAlarmQueueSelectByType },
    { "VCChangeMapByName", Decode_VCChangeMapByName },
    { "VCChangeSceneByName", Decode_VCChangeSceneByName },
    { "VCClearSceneByName", Decode_VCClearSceneByName },
    { "VCFullMode", Decode_VCFullMode },
    { "VCMapChanged", Decode_VCMapChanged },
    { "VCSceneChanged", Decode_VCSceneChanged },
    { "VCSetAudioLevel", Decode_VCSetAudioLevel },
    { "VCShowViewerText", Decode_VCShowViewerText },
    { "VCStretchMode", Decode_VCStretchMode },
    { "VLMSVehicleAccessDenied", Decode_VLMSVehicleAccessDenied },
    { "VLMSVehicleAccessExpired", Decode_VLMSVehicleAccessExpired },
    { "VLMSVehicleAccessGranted", Decode_VLMSVehicleAccessGranted },
    { "VLMSVehicleAccessPending", Decode_VLMSVehicleAccessPending },
    { "VideoContrastDetected", Decode_VideoContrastDetected },
    { "VideoContrastFailed", Decode_VideoContrastFailed },
    { "VideoResult", Decode_VideoResult },
    { "VideoSetImageBrightness", Decode_VideoSetImageBrightness },
    { "VideoSetImageContrast", Decode_VideoSetImageContrast },
    { "VideoSetImageSaturation", Decode_VideoSetImageSaturation },
    { "VideoSourceChanged", Decode_VideoSourceChanged },
    { "VideoSyncDetected", Decode_VideoSyncDetected },
    { "VideoSyncFailed", Decode_VideoSyncFailed },
    { "ViewerChangeScene", Decode_ViewerChangeScene },
    { "ViewerClear", Decode_ViewerClear },
    { "ViewerClearScene", Decode_ViewerClearScene },
    { "ViewerClearTextOutput", Decode_ViewerClearTextOutput },
    { "ViewerCleared", Decode_ViewerCleared },
    { "ViewerConnect", Decode_ViewerConnect },
    { "ViewerConnectLive", Decode_ViewerConnectLive },
    { "ViewerConnected", Decode_ViewerConnected },
    { "ViewerExportPicture", Decode_ViewerExportPicture },
    { "ViewerJumpByTime", Decode_ViewerJumpByTime },
    { "ViewerMaximize", Decode_ViewerMaximize },
    { "ViewerPlayFromTime", Decode_ViewerPlayFromTime },
    { "ViewerPlayModeChanged", Decode_ViewerPlayModeChanged },
    { "ViewerPrintPicture", Decode_ViewerPrintPicture },
    { "ViewerSelect", Decode_ViewerSelect },
    { "ViewerSelectionChanged", Decode_ViewerSelectionChanged },
    { "ViewerSetPlayMode", Decode_ViewerSetPlayMode },
    { "ViewerShowAlarmByInstance", Decode_ViewerShowAlarmByInstance },
    { "ViewerShowAlarmByKey", Decode_ViewerShowAlarmByKey },
    { "ViewerShowAlarmByType", Decode_ViewerShowAlarmByType },
    { "ViewerSyncAudioAndVideo", Decode_ViewerSyncAudioAndVideo },
    { "ViewerTextOutput", Decode_ViewerTextOutput },
    { "WatchdogActivate", Decode_WatchdogActivate },
    { "WatchdogDeactivate", Decode_WatchdogDeactivate },
    { "WatchdogTrigger", Decode_WatchdogTrigger },
    { "ZetraAnalyticsLiveCheck", Decode_ZetraAnalyticsLiveCheck },
    { "ZetraDualSensorAlarm", Decode_ZetraDualSensorAlarm },
    { "ZetraDualSensorAlarmFinished", Decode_ZetraDualSensorAlarmFinished },
    { "ZetraKPXAlarm", Decode_ZetraKPXAlarm },
    { "ZetraKPXAlarmFinished", Decode_ZetraKPXAlarmFinished },
    { "ZetraSceneAlarm", Decode_ZetraSceneAlarm },
    { "ZetraSceneAlarmFinished", Decode_ZetraSceneAlarmFinished },
    { "ZoomIn", Decode_ZoomIn },
    { "ZoomOut", Decode_ZoomOut },
    { "ZoomStop", Decode_ZoomStop },
};
