<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Your account is still awaiting administrator approval. We will let you know by email once it is approved.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Your account is currently unavailable. Please contact our support team for details.</translation>
    </message>
    <message id="actionAddContact">
        <source>actionAddContact</source>
        <translation>Add Contact</translation>
    </message>
    <message id="actionSendSms">
        <source>actionSendSms</source>
        <translation>New SMS</translation>
    </message>
    <message id="actionViewReports">
        <source>actionViewReports</source>
        <translation>View Reports</translation>
    </message>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>We couldn't reach the server. Please check your internet connection and try again.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>You don't have permission for this action.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>The system is undergoing brief maintenance. Please try again in a few minutes.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>The record you're looking for couldn't be found. It may have been deleted or moved.</translation>
    </message>
    <message id="apiErrorSendInterrupted">
        <source>apiErrorSendInterrupted</source>
        <translation>The connection was lost after your request was sent. It may already have gone through: check the history before you try again.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Something unexpected happened. Please try again shortly; if the problem persists, contact our support team.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Support code: %1</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>The server didn't respond in time. Please try again in a moment.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Too many requests in a short time. Please wait a moment and try again.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Too many requests in a short time. Please try again in %1 seconds.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>We received an unexpected response. Please try again.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Please check the form fields.</translation>
    </message>
    <message id="appTagline">
        <source>appTagline</source>
        <translation>Bulk SMS delivery platform</translation>
    </message>
    <message id="auditAction2faDisabled">
        <source>auditAction2faDisabled</source>
        <translation>2FA disabled</translation>
    </message>
    <message id="auditAction2faEnabled">
        <source>auditAction2faEnabled</source>
        <translation>2FA enabled</translation>
    </message>
    <message id="auditActionContactCreated">
        <source>auditActionContactCreated</source>
        <translation>Contact created</translation>
    </message>
    <message id="auditActionContactUpdated">
        <source>auditActionContactUpdated</source>
        <translation>Contact updated</translation>
    </message>
    <message id="auditActionKvkkConsent">
        <source>auditActionKvkkConsent</source>
        <translation>GDPR consent granted</translation>
    </message>
    <message id="auditActionKvkkRevoked">
        <source>auditActionKvkkRevoked</source>
        <translation>GDPR consent revoked</translation>
    </message>
    <message id="auditActionLogin">
        <source>auditActionLogin</source>
        <translation>Signed in</translation>
    </message>
    <message id="auditActionLogout">
        <source>auditActionLogout</source>
        <translation>Signed out</translation>
    </message>
    <message id="auditActionExportDownloaded">
        <source>auditActionExportDownloaded</source>
        <translation>Export downloaded</translation>
    </message>
    <message id="auditActionScheduledCancelled">
        <source>auditActionScheduledCancelled</source>
        <translation>Scheduled message cancelled</translation>
    </message>
    <message id="auditActionSmsCancelled">
        <source>auditActionSmsCancelled</source>
        <translation>SMS cancelled</translation>
    </message>
    <message id="auditActionSmsSent">
        <source>auditActionSmsSent</source>
        <translation>SMS sent</translation>
    </message>
    <message id="auditActionTemplateCreated">
        <source>auditActionTemplateCreated</source>
        <translation>Template created</translation>
    </message>
    <message id="auditActionTemplateUpdated">
        <source>auditActionTemplateUpdated</source>
        <translation>Template updated</translation>
    </message>
    <message id="auditActionTenantSwitcherActingAs">
        <source>auditActionTenantSwitcherActingAs</source>
        <translation>Acting as another tenant</translation>
    </message>
    <message id="auditActionTokenCreated">
        <source>auditActionTokenCreated</source>
        <translation>API token created</translation>
    </message>
    <message id="auditActionTokenRevoked">
        <source>auditActionTokenRevoked</source>
        <translation>API token revoked</translation>
    </message>
    <message id="auditActionUserInvited">
        <source>auditActionUserInvited</source>
        <translation>User invited</translation>
    </message>
    <message id="auditActionUserRemoved">
        <source>auditActionUserRemoved</source>
        <translation>User removed</translation>
    </message>
    <message id="auditActionWebhookUpdated">
        <source>auditActionWebhookUpdated</source>
        <translation>Webhook settings updated</translation>
    </message>
    <message id="auditDetailDate">
        <source>auditDetailDate</source>
        <translation>Date</translation>
    </message>
    <message id="auditDetailEntityId">
        <source>auditDetailEntityId</source>
        <translation>Entity ID</translation>
    </message>
    <message id="auditDetailEntityType">
        <source>auditDetailEntityType</source>
        <translation>Entity</translation>
    </message>
    <message id="auditDetailIp">
        <source>auditDetailIp</source>
        <translation>IP Address</translation>
    </message>
    <message id="auditDetailPayload">
        <source>auditDetailPayload</source>
        <translation>Payload (JSON)</translation>
    </message>
    <message id="auditDetailUser">
        <source>auditDetailUser</source>
        <translation>User</translation>
    </message>
    <message id="auditEmpty">
        <source>auditEmpty</source>
        <translation>No audit events yet</translation>
    </message>
    <message id="auditExportDone">
        <source>auditExportDone</source>
        <translation>%1 events exported</translation>
    </message>
    <message id="auditExportEvent">
        <source>auditExportEvent</source>
        <translation>Event</translation>
    </message>
    <message id="auditExportEventType">
        <source>auditExportEventType</source>
        <translation>Event type</translation>
    </message>
    <message id="auditExportProgress">
        <source>auditExportProgress</source>
        <translation>Exporting… %1 of %2 events</translation>
    </message>
    <message id="auditFilterAction">
        <source>auditFilterAction</source>
        <translation>Event</translation>
    </message>
    <message id="auditFilterAllActions">
        <source>auditFilterAllActions</source>
        <translation>All actions</translation>
    </message>
    <message id="auditFilterAnyDate">
        <source>auditFilterAnyDate</source>
        <translation>not set</translation>
    </message>
    <message id="auditFilterFrom">
        <source>auditFilterFrom</source>
        <translation>From</translation>
    </message>
    <message id="auditFilterTo">
        <source>auditFilterTo</source>
        <translation>To</translation>
    </message>
    <message id="auditKvkkBanner">
        <source>auditKvkkBanner</source>
        <translation>GDPR/KVKK: IP and sensitive fields are partially masked. You do not have full view permission.</translation>
    </message>
    <message id="auditTotalEvents">
        <source>auditTotalEvents</source>
        <translation>%1 total events</translation>
    </message>
    <message id="auditUserSystem">
        <source>auditUserSystem</source>
        <translation>System</translation>
    </message>
    <message id="authBackToLogin">
        <source>authBackToLogin</source>
        <translation>Back to sign in</translation>
    </message>
    <message id="authWaitSeconds">
        <source>authWaitSeconds</source>
        <translation>Please wait (%1s)</translation>
    </message>
    <message id="balanceCardAvailableHint">
        <source>balanceCardAvailableHint</source>
        <translation>Current - Reserved</translation>
    </message>
    <message id="balanceCardAvailableTitle">
        <source>balanceCardAvailableTitle</source>
        <translation>Available</translation>
    </message>
    <message id="balanceCardCurrentTitle">
        <source>balanceCardCurrentTitle</source>
        <translation>Current Balance</translation>
    </message>
    <message id="balanceCardLifetimeHint">
        <source>balanceCardLifetimeHint</source>
        <translation>Lifetime credits + refunds</translation>
    </message>
    <message id="balanceCardLifetimeTitle">
        <source>balanceCardLifetimeTitle</source>
        <translation>Lifetime Top-up</translation>
    </message>
    <message id="balanceCardReservedHint">
        <source>balanceCardReservedHint</source>
        <translation>Pending sends</translation>
    </message>
    <message id="balanceCardReservedTitle">
        <source>balanceCardReservedTitle</source>
        <translation>Reserved</translation>
    </message>
    <message id="balanceHistoryEmpty">
        <source>balanceHistoryEmpty</source>
        <translation>No balance transactions yet</translation>
    </message>
    <message id="balanceHistoryLoadMore">
        <source>balanceHistoryLoadMore</source>
        <translation>Load more</translation>
    </message>
    <message id="balanceHistoryTitle">
        <source>balanceHistoryTitle</source>
        <translation>Transaction History</translation>
    </message>
    <message id="balanceReasonAdjustment">
        <source>balanceReasonAdjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message id="balanceReasonExpiry">
        <source>balanceReasonExpiry</source>
        <translation>Expiry</translation>
    </message>
    <message id="balanceReasonRefund">
        <source>balanceReasonRefund</source>
        <translation>Refund</translation>
    </message>
    <message id="balanceReasonRelease">
        <source>balanceReasonRelease</source>
        <translation>Release</translation>
    </message>
    <message id="balanceReasonReserve">
        <source>balanceReasonReserve</source>
        <translation>Reserve</translation>
    </message>
    <message id="balanceReasonSend">
        <source>balanceReasonSend</source>
        <translation>Send</translation>
    </message>
    <message id="balanceReasonTopup">
        <source>balanceReasonTopup</source>
        <translation>Top-up</translation>
    </message>
    <message id="balanceRowBalanceAfter">
        <source>balanceRowBalanceAfter</source>
        <translation>New balance</translation>
    </message>
    <message id="birthdaysActiveHelp">
        <source>birthdaysActiveHelp</source>
        <translation>Cron checks this setting every morning; if inactive, no SMS is sent.</translation>
    </message>
    <message id="birthdaysActiveSwitch">
        <source>birthdaysActiveSwitch</source>
        <translation>Active</translation>
    </message>
    <message id="birthdaysCustomBody">
        <source>birthdaysCustomBody</source>
        <translation>Custom Body</translation>
    </message>
    <message id="birthdaysCustomBodyHint">
        <source>birthdaysCustomBodyHint</source>
        <translation>Happy birthday! (Sample text)</translation>
    </message>
    <message id="birthdaysEditSettings">
        <source>birthdaysEditSettings</source>
        <translation>Edit Settings</translation>
    </message>
    <message id="birthdaysFormTitle">
        <source>birthdaysFormTitle</source>
        <translation>Birthday Reminder</translation>
    </message>
    <message id="birthdaysInactive">
        <source>birthdaysInactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="birthdaysLastRun">
        <source>birthdaysLastRun</source>
        <translation>Last Run</translation>
    </message>
    <message id="birthdaysNoSender">
        <source>birthdaysNoSender</source>
        <translation>Use default sender</translation>
    </message>
    <message id="birthdaysNoSetting">
        <source>birthdaysNoSetting</source>
        <translation>No setting yet. Tap the button below to start.</translation>
    </message>
    <message id="birthdaysNoTemplate">
        <source>birthdaysNoTemplate</source>
        <translation>No template</translation>
    </message>
    <message id="birthdaysPickTime">
        <source>birthdaysPickTime</source>
        <translation>Pick</translation>
    </message>
    <message id="birthdaysSendTime">
        <source>birthdaysSendTime</source>
        <translation>Send Time</translation>
    </message>
    <message id="birthdaysSender">
        <source>birthdaysSender</source>
        <translation>Sender ID</translation>
    </message>
    <message id="birthdaysSettingTitle">
        <source>birthdaysSettingTitle</source>
        <translation>Current Setting</translation>
    </message>
    <message id="birthdaysStatus">
        <source>birthdaysStatus</source>
        <translation>Status</translation>
    </message>
    <message id="birthdaysTemplate">
        <source>birthdaysTemplate</source>
        <translation>Template</translation>
    </message>
    <message id="birthdaysTimeHelp">
        <source>birthdaysTimeHelp</source>
        <translation>Legal window: 07:00 - 12:00.</translation>
    </message>
    <message id="birthdaysTimeRangeError">
        <source>birthdaysTimeRangeError</source>
        <translation>Time must be between 07:00 and 12:00.</translation>
    </message>
    <message id="birthdaysTodayEmpty">
        <source>birthdaysTodayEmpty</source>
        <translation>No contacts have birthdays today.</translation>
    </message>
    <message id="birthdaysTodayTitle">
        <source>birthdaysTodayTitle</source>
        <translation>Birthdays Today (%1)</translation>
    </message>
    <message id="birthdaysUpcomingEmpty">
        <source>birthdaysUpcomingEmpty</source>
        <translation>No birthdays in the next 30 days.</translation>
    </message>
    <message id="birthdaysUpcomingTitle">
        <source>birthdaysUpcomingTitle</source>
        <translation>Next 30 Days</translation>
    </message>
    <message id="birthdaysXorExclusive">
        <source>birthdaysXorExclusive</source>
        <translation>Cannot provide both template and custom body.</translation>
    </message>
    <message id="birthdaysXorHelp">
        <source>birthdaysXorHelp</source>
        <translation>Pick EITHER a template OR a custom body.</translation>
    </message>
    <message id="birthdaysXorRequired">
        <source>birthdaysXorRequired</source>
        <translation>Provide either a template or custom body.</translation>
    </message>
    <message id="bulkCancelConfirmBody">
        <source>bulkCancelConfirmBody</source>
        <translation>Pending messages in the queue will not be sent. Reserved balance is refunded.</translation>
    </message>
    <message id="bulkCancelConfirmTitle">
        <source>bulkCancelConfirmTitle</source>
        <translation>Cancel this campaign?</translation>
    </message>
    <message id="bulkCancelSuccess">
        <source>bulkCancelSuccess</source>
        <translation>Campaign cancelled.</translation>
    </message>
    <message id="bulkCharCount">
        <source>bulkCharCount</source>
        <translation>%1 chars - %2 parts (%3)</translation>
    </message>
    <message id="bulkCreateError">
        <source>bulkCreateError</source>
        <translation>Could not create campaign.</translation>
    </message>
    <message id="bulkCreated">
        <source>bulkCreated</source>
        <translation>Campaign created. Watch progress in the Detail tab.</translation>
    </message>
    <message id="bulkDetailBodyLabel">
        <source>bulkDetailBodyLabel</source>
        <translation>Message</translation>
    </message>
    <message id="bulkDetailEmpty">
        <source>bulkDetailEmpty</source>
        <translation>Select a campaign from the Campaigns tab.</translation>
    </message>
    <message id="bulkDetailErrorLabel">
        <source>bulkDetailErrorLabel</source>
        <translation>Error</translation>
    </message>
    <message id="bulkDetailFailedLabel">
        <source>bulkDetailFailedLabel</source>
        <translation>Failed</translation>
    </message>
    <message id="bulkDetailFinishedAt">
        <source>bulkDetailFinishedAt</source>
        <translation>Finished</translation>
    </message>
    <message id="bulkDetailOriginatorLabel">
        <source>bulkDetailOriginatorLabel</source>
        <translation>Sender</translation>
    </message>
    <message id="bulkDetailPollingHint">
        <source>bulkDetailPollingHint</source>
        <translation>Active campaigns refresh every 3 seconds.</translation>
    </message>
    <message id="bulkDetailProgressLabel">
        <source>bulkDetailProgressLabel</source>
        <translation>Progress</translation>
    </message>
    <message id="bulkDetailRecipientsLabel">
        <source>bulkDetailRecipientsLabel</source>
        <translation>Total Recipients</translation>
    </message>
    <message id="bulkDetailScheduledAt">
        <source>bulkDetailScheduledAt</source>
        <translation>Scheduled for</translation>
    </message>
    <message id="bulkDetailSentLabel">
        <source>bulkDetailSentLabel</source>
        <translation>Sent</translation>
    </message>
    <message id="bulkDetailStartedAt">
        <source>bulkDetailStartedAt</source>
        <translation>Started</translation>
    </message>
    <message id="bulkEncodingGsm7">
        <source>bulkEncodingGsm7</source>
        <translation>GSM-7</translation>
    </message>
    <message id="bulkEncodingUcs2">
        <source>bulkEncodingUcs2</source>
        <translation>UCS-2</translation>
    </message>
    <message id="bulkFormBodyError">
        <source>bulkFormBodyError</source>
        <translation>Message body cannot be empty.</translation>
    </message>
    <message id="bulkFormBodyHint">
        <source>bulkFormBodyHint</source>
        <translation>Legal notice placeholder is processed automatically.</translation>
    </message>
    <message id="bulkFormFileHint">
        <source>bulkFormFileHint</source>
        <translation>CSV, TXT, XLSX, XLS - up to 10 MB.</translation>
    </message>
    <message id="bulkFormFilePicked">
        <source>bulkFormFilePicked</source>
        <translation>Selected file: %1</translation>
    </message>
    <message id="bulkFormFileRequired">
        <source>bulkFormFileRequired</source>
        <translation>No file selected.</translation>
    </message>
    <message id="bulkFormManualError">
        <source>bulkFormManualError</source>
        <translation>Enter at least one number.</translation>
    </message>
    <message id="bulkFormManualHint">
        <source>bulkFormManualHint</source>
        <translation>One per line: 5xxxxxxxxx[,Name]</translation>
    </message>
    <message id="bulkFormManualLabel">
        <source>bulkFormManualLabel</source>
        <translation>Numbers</translation>
    </message>
    <message id="bulkFormNameError">
        <source>bulkFormNameError</source>
        <translation>Campaign name must be at least 3 characters.</translation>
    </message>
    <message id="bulkFormNameHint">
        <source>bulkFormNameHint</source>
        <translation>Example: May campaign - 5000 recipients</translation>
    </message>
    <message id="bulkFormOriginatorHint">
        <source>bulkFormOriginatorHint</source>
        <translation>Approved BTK header (empty = default).</translation>
    </message>
    <message id="bulkFormPickFile">
        <source>bulkFormPickFile</source>
        <translation>Pick file</translation>
    </message>
    <message id="bulkFormSourceFile">
        <source>bulkFormSourceFile</source>
        <translation>File (CSV/TXT/XLSX)</translation>
    </message>
    <message id="bulkFormSourceLabel">
        <source>bulkFormSourceLabel</source>
        <translation>Recipient source</translation>
    </message>
    <message id="bulkFormSourceManual">
        <source>bulkFormSourceManual</source>
        <translation>Manual list</translation>
    </message>
    <message id="bulkLegalAdd">
        <source>bulkLegalAdd</source>
        <translation>Add legal notice</translation>
    </message>
    <message id="bulkListEmpty">
        <source>bulkListEmpty</source>
        <translation>No bulk campaigns yet.</translation>
    </message>
    <message id="bulkListEmptyHint">
        <source>bulkListEmptyHint</source>
        <translation>Open the New Campaign tab to create your first send.</translation>
    </message>
    <message id="bulkListStatCompleted">
        <source>bulkListStatCompleted</source>
        <translation>Completed</translation>
    </message>
    <message id="bulkListStatPartial">
        <source>bulkListStatPartial</source>
        <translation>Partial</translation>
    </message>
    <message id="bulkListStatProcessing">
        <source>bulkListStatProcessing</source>
        <translation>Processing</translation>
    </message>
    <message id="bulkNotifyFinishedBody">
        <source>bulkNotifyFinishedBody</source>
        <translation>%1 has ended (%2).</translation>
    </message>
    <message id="bulkNotifyFinishedTitle">
        <source>bulkNotifyFinishedTitle</source>
        <translation>Campaign finished</translation>
    </message>
    <message id="bulkRowCreatedAt">
        <source>bulkRowCreatedAt</source>
        <translation>Created: %1</translation>
    </message>
    <message id="bulkRowProgress">
        <source>bulkRowProgress</source>
        <translation>%1 sent - %2%</translation>
    </message>
    <message id="bulkRowRecipients">
        <source>bulkRowRecipients</source>
        <translation>%1 recipients</translation>
    </message>
    <message id="bulkRowScheduledAt">
        <source>bulkRowScheduledAt</source>
        <translation>Scheduled for: %1</translation>
    </message>
    <message id="bulkSubmit">
        <source>bulkSubmit</source>
        <translation>Create Campaign</translation>
    </message>
    <message id="bulkSubmitting">
        <source>bulkSubmitting</source>
        <translation>Creating...</translation>
    </message>
    <message id="bulkTabDetail">
        <source>bulkTabDetail</source>
        <translation>Detail</translation>
    </message>
    <message id="bulkTabList">
        <source>bulkTabList</source>
        <translation>Campaigns</translation>
    </message>
    <message id="bulkFormFileFilter">
        <source>bulkFormFileFilter</source>
        <translation>Recipient lists</translation>
    </message>
    <message id="bulkUploadAwaitingAnswer">
        <source>bulkUploadAwaitingAnswer</source>
        <translation>Waiting for the answer...</translation>
    </message>
    <message id="bulkUploadProgress">
        <source>bulkUploadProgress</source>
        <translation>Uploading: %1%</translation>
    </message>
    <message id="campaignsChannelHelp">
        <source>campaignsChannelHelp</source>
        <translation>BTK Sender ID check is skipped; consumes the channel's own credit.</translation>
    </message>
    <message id="campaignsContentCustom">
        <source>campaignsContentCustom</source>
        <translation>Custom text</translation>
    </message>
    <message id="campaignsCustomBodyLabel">
        <source>campaignsCustomBodyLabel</source>
        <translation>Text: %1</translation>
    </message>
    <message id="campaignsDeleteBody">
        <source>campaignsDeleteBody</source>
        <translation>Campaign '%1' will be deleted.</translation>
    </message>
    <message id="campaignsDeleteSuccess">
        <source>campaignsDeleteSuccess</source>
        <translation>Campaign deleted.</translation>
    </message>
    <message id="campaignsDeleteTitle">
        <source>campaignsDeleteTitle</source>
        <translation>Delete campaign?</translation>
    </message>
    <message id="campaignsDoctorLabel">
        <source>campaignsDoctorLabel</source>
        <translation>Doctor: %1</translation>
    </message>
    <message id="campaignsEmpty">
        <source>campaignsEmpty</source>
        <translation>No campaigns yet</translation>
    </message>
    <message id="campaignsEmptyHint">
        <source>campaignsEmptyHint</source>
        <translation>Define periodic SMS campaigns for your doctors.</translation>
    </message>
    <message id="campaignsErrorNoBody">
        <source>campaignsErrorNoBody</source>
        <translation>Enter the message body.</translation>
    </message>
    <message id="campaignsErrorNoDays">
        <source>campaignsErrorNoDays</source>
        <translation>Select at least one day.</translation>
    </message>
    <message id="campaignsErrorNoDoctor">
        <source>campaignsErrorNoDoctor</source>
        <translation>Select a doctor.</translation>
    </message>
    <message id="campaignsErrorNoTemplate">
        <source>campaignsErrorNoTemplate</source>
        <translation>Select a template.</translation>
    </message>
    <message id="campaignsFieldChannel">
        <source>campaignsFieldChannel</source>
        <translation>Send Channel</translation>
    </message>
    <message id="campaignsFieldDayOfMonth">
        <source>campaignsFieldDayOfMonth</source>
        <translation>Day of month</translation>
    </message>
    <message id="campaignsFieldDoctor">
        <source>campaignsFieldDoctor</source>
        <translation>Doctor</translation>
    </message>
    <message id="campaignsFieldName">
        <source>campaignsFieldName</source>
        <translation>Campaign name</translation>
    </message>
    <message id="campaignsFieldScheduleTime">
        <source>campaignsFieldScheduleTime</source>
        <translation>Send Time</translation>
    </message>
    <message id="campaignsFieldScheduleType">
        <source>campaignsFieldScheduleType</source>
        <translation>Frequency</translation>
    </message>
    <message id="campaignsFieldSenderId">
        <source>campaignsFieldSenderId</source>
        <translation>Sender ID</translation>
    </message>
    <message id="campaignsFormEditTitle">
        <source>campaignsFormEditTitle</source>
        <translation>Edit Campaign</translation>
    </message>
    <message id="campaignsLastRunLabel">
        <source>campaignsLastRunLabel</source>
        <translation>Last: %1</translation>
    </message>
    <message id="campaignsNew">
        <source>campaignsNew</source>
        <translation>New Campaign</translation>
    </message>
    <message id="campaignsNextRunLabel">
        <source>campaignsNextRunLabel</source>
        <translation>Next: %1</translation>
    </message>
    <message id="campaignsNoDoctors">
        <source>campaignsNoDoctors</source>
        <translation>Add at least 1 doctor first.</translation>
    </message>
    <message id="campaignsScheduleDaily">
        <source>campaignsScheduleDaily</source>
        <translation>Daily at %1</translation>
    </message>
    <message id="campaignsScheduleMonthly">
        <source>campaignsScheduleMonthly</source>
        <translation>Day %1 of every month %2</translation>
    </message>
    <message id="campaignsScheduleOnce">
        <source>campaignsScheduleOnce</source>
        <translation>Once at %1</translation>
    </message>
    <message id="campaignsScheduleTypeDaily">
        <source>campaignsScheduleTypeDaily</source>
        <translation>Daily</translation>
    </message>
    <message id="campaignsScheduleTypeMonthly">
        <source>campaignsScheduleTypeMonthly</source>
        <translation>Monthly</translation>
    </message>
    <message id="campaignsScheduleTypeOnce">
        <source>campaignsScheduleTypeOnce</source>
        <translation>Once</translation>
    </message>
    <message id="campaignsScheduleTypeWeekly">
        <source>campaignsScheduleTypeWeekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="campaignsScheduleWeekly">
        <source>campaignsScheduleWeekly</source>
        <translation>%1 %2</translation>
    </message>
    <message id="campaignsSectionContent">
        <source>campaignsSectionContent</source>
        <translation>Message content</translation>
    </message>
    <message id="campaignsSectionSchedule">
        <source>campaignsSectionSchedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="campaignsSenderIdDefault">
        <source>campaignsSenderIdDefault</source>
        <translation>Default</translation>
    </message>
    <message id="campaignsSenderIdHint">
        <source>campaignsSenderIdHint</source>
        <translation>Approved BTK header (optional).</translation>
    </message>
    <message id="campaignsTemplateLabel">
        <source>campaignsTemplateLabel</source>
        <translation>Template: %1</translation>
    </message>
    <message id="cardActiveContactsTitle">
        <source>cardActiveContactsTitle</source>
        <translation>Active Contacts</translation>
    </message>
    <message id="cardActiveContactsUnit">
        <source>cardActiveContactsUnit</source>
        <translation>people</translation>
    </message>
    <message id="cardBalanceHint">
        <source>cardBalanceHint</source>
        <translation>Credits remaining</translation>
    </message>
    <message id="cardBalanceUnit">
        <source>cardBalanceUnit</source>
        <translation>SMS</translation>
    </message>
    <message id="cardDeliveryRateHint">
        <source>cardDeliveryRateHint</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="cardDeliveryRateNoData">
        <source>cardDeliveryRateNoData</source>
        <translation>Insufficient data</translation>
    </message>
    <message id="cardDeliveryRateTitle">
        <source>cardDeliveryRateTitle</source>
        <translation>Delivery Rate</translation>
    </message>
    <message id="cardDeliveryRateUnit">
        <source>cardDeliveryRateUnit</source>
        <translation>%</translation>
    </message>
    <message id="cardFailedCountTitle">
        <source>cardFailedCountTitle</source>
        <translation>Failed</translation>
    </message>
    <message id="cardSentThisMonthTitle">
        <source>cardSentThisMonthTitle</source>
        <translation>Sent This Month</translation>
    </message>
    <message id="cardSentThisMonthUnit">
        <source>cardSentThisMonthUnit</source>
        <translation>messages</translation>
    </message>
    <message id="channelsBodyRequired">
        <source>channelsBodyRequired</source>
        <translation>Message body is required.</translation>
    </message>
    <message id="channelsConfigured">
        <source>channelsConfigured</source>
        <translation>Configured</translation>
    </message>
    <message id="channelsCredits">
        <source>channelsCredits</source>
        <translation>Credits</translation>
    </message>
    <message id="channelsDriver">
        <source>channelsDriver</source>
        <translation>Driver</translation>
    </message>
    <message id="channelsInfoUnavailable">
        <source>channelsInfoUnavailable</source>
        <translation>Channel details are not available right now.</translation>
    </message>
    <message id="channelsInsufficient">
        <source>channelsInsufficient</source>
        <translation>Insufficient Credits</translation>
    </message>
    <message id="channelsInteractiveButtonAdd">
        <source>channelsInteractiveButtonAdd</source>
        <translation>Add Button</translation>
    </message>
    <message id="channelsInteractiveButtonId">
        <source>channelsInteractiveButtonId</source>
        <translation>Button ID</translation>
    </message>
    <message id="channelsInteractiveButtonRequired">
        <source>channelsInteractiveButtonRequired</source>
        <translation>Button ID and title are required.</translation>
    </message>
    <message id="channelsInteractiveButtonTitle">
        <source>channelsInteractiveButtonTitle</source>
        <translation>Button Title</translation>
    </message>
    <message id="channelsInteractiveButtonsHelp">
        <source>channelsInteractiveButtonsHelp</source>
        <translation>Each button needs an ID and display title (min 1, max 3).</translation>
    </message>
    <message id="channelsInteractiveButtonsTitle">
        <source>channelsInteractiveButtonsTitle</source>
        <translation>Buttons</translation>
    </message>
    <message id="channelsInteractiveFooter">
        <source>channelsInteractiveFooter</source>
        <translation>Footer (Optional)</translation>
    </message>
    <message id="channelsInteractiveHeader">
        <source>channelsInteractiveHeader</source>
        <translation>Header (Optional)</translation>
    </message>
    <message id="channelsInteractiveListButtonText">
        <source>channelsInteractiveListButtonText</source>
        <translation>List Open Button Text</translation>
    </message>
    <message id="channelsInteractiveListButtonTextRequired">
        <source>channelsInteractiveListButtonTextRequired</source>
        <translation>List open button text is required.</translation>
    </message>
    <message id="channelsInteractiveListHelp">
        <source>channelsInteractiveListHelp</source>
        <translation>At least 1 section, and each section needs at least 1 row.</translation>
    </message>
    <message id="channelsInteractiveListTitle">
        <source>channelsInteractiveListTitle</source>
        <translation>List Sections</translation>
    </message>
    <message id="channelsInteractiveRemove">
        <source>channelsInteractiveRemove</source>
        <translation>Remove</translation>
    </message>
    <message id="channelsInteractiveRowAdd">
        <source>channelsInteractiveRowAdd</source>
        <translation>Add Option</translation>
    </message>
    <message id="channelsInteractiveRowDescription">
        <source>channelsInteractiveRowDescription</source>
        <translation>Description (Optional)</translation>
    </message>
    <message id="channelsInteractiveRowId">
        <source>channelsInteractiveRowId</source>
        <translation>Option ID</translation>
    </message>
    <message id="channelsInteractiveRowRequired">
        <source>channelsInteractiveRowRequired</source>
        <translation>Option ID and title are required.</translation>
    </message>
    <message id="channelsInteractiveRowTitle">
        <source>channelsInteractiveRowTitle</source>
        <translation>Option Title</translation>
    </message>
    <message id="channelsInteractiveRowsTitle">
        <source>channelsInteractiveRowsTitle</source>
        <translation>Options</translation>
    </message>
    <message id="channelsInteractiveSectionAdd">
        <source>channelsInteractiveSectionAdd</source>
        <translation>Add Section</translation>
    </message>
    <message id="channelsInteractiveSectionTitle">
        <source>channelsInteractiveSectionTitle</source>
        <translation>Section Title (Optional)</translation>
    </message>
    <message id="channelsInteractiveTypeButton">
        <source>channelsInteractiveTypeButton</source>
        <translation>Buttons (1-3)</translation>
    </message>
    <message id="channelsInteractiveTypeList">
        <source>channelsInteractiveTypeList</source>
        <translation>List (Sections + Rows)</translation>
    </message>
    <message id="channelsInteractiveTypeTitle">
        <source>channelsInteractiveTypeTitle</source>
        <translation>Interactive Type</translation>
    </message>
    <message id="channelsInteractiveWaOnly">
        <source>channelsInteractiveWaOnly</source>
        <translation>Interactive messages are supported on WhatsApp only.</translation>
    </message>
    <message id="channelsMediaCaption">
        <source>channelsMediaCaption</source>
        <translation>Caption (Optional, max 1024)</translation>
    </message>
    <message id="channelsMediaFilename">
        <source>channelsMediaFilename</source>
        <translation>Filename (Optional)</translation>
    </message>
    <message id="channelsMediaFilenameHelp">
        <source>channelsMediaFilenameHelp</source>
        <translation>Only shown for Document type. Max 240.</translation>
    </message>
    <message id="channelsMediaHelp">
        <source>channelsMediaHelp</source>
        <translation>Send media by URL: Meta/Telegram fetch from your URL — no upload needed. HTTPS required.</translation>
    </message>
    <message id="channelsMediaTgPhotoOnly">
        <source>channelsMediaTgPhotoOnly</source>
        <translation>Telegram only supports Image (sendPhoto).</translation>
    </message>
    <message id="channelsMediaTitle">
        <source>channelsMediaTitle</source>
        <translation>Media Send</translation>
    </message>
    <message id="channelsMediaType">
        <source>channelsMediaType</source>
        <translation>Media Type</translation>
    </message>
    <message id="channelsMediaTypeAudio">
        <source>channelsMediaTypeAudio</source>
        <translation>Audio</translation>
    </message>
    <message id="channelsMediaTypeDocument">
        <source>channelsMediaTypeDocument</source>
        <translation>Document (PDF/DOCX)</translation>
    </message>
    <message id="channelsMediaTypeImage">
        <source>channelsMediaTypeImage</source>
        <translation>Image</translation>
    </message>
    <message id="channelsMediaTypeVideo">
        <source>channelsMediaTypeVideo</source>
        <translation>Video</translation>
    </message>
    <message id="channelsMediaUrl">
        <source>channelsMediaUrl</source>
        <translation>Media URL (https://...)</translation>
    </message>
    <message id="channelsMediaUrlHelp">
        <source>channelsMediaUrlHelp</source>
        <translation>Max 2048 chars, HTTPS required.</translation>
    </message>
    <message id="channelsMediaUrlHttps">
        <source>channelsMediaUrlHttps</source>
        <translation>URL must start with https://.</translation>
    </message>
    <message id="channelsMediaUrlRequired">
        <source>channelsMediaUrlRequired</source>
        <translation>Media URL is required.</translation>
    </message>
    <message id="channelsModeInteractive">
        <source>channelsModeInteractive</source>
        <translation>Interactive (Button/List)</translation>
    </message>
    <message id="channelsModeMedia">
        <source>channelsModeMedia</source>
        <translation>Media (Image/Document/Video/Audio)</translation>
    </message>
    <message id="channelsModeText">
        <source>channelsModeText</source>
        <translation>Text Message</translation>
    </message>
    <message id="channelsModeTitle">
        <source>channelsModeTitle</source>
        <translation>Delivery Mode</translation>
    </message>
    <message id="channelsNotConfigured">
        <source>channelsNotConfigured</source>
        <translation>Missing</translation>
    </message>
    <message id="channelsRecipientRequired">
        <source>channelsRecipientRequired</source>
        <translation>Recipient is required.</translation>
    </message>
    <message id="channelsRecipientTg">
        <source>channelsRecipientTg</source>
        <translation>Recipient (Chat ID)</translation>
    </message>
    <message id="channelsRecipientTgHelp">
        <source>channelsRecipientTgHelp</source>
        <translation>Example: 123456789 (user) or -100123456 (group).</translation>
    </message>
    <message id="channelsRecipientWa">
        <source>channelsRecipientWa</source>
        <translation>Recipient (Phone)</translation>
    </message>
    <message id="channelsRecipientWaHelp">
        <source>channelsRecipientWaHelp</source>
        <translation>Example: 905321234567 (E.164 format).</translation>
    </message>
    <message id="channelsSelect">
        <source>channelsSelect</source>
        <translation>Select Channel</translation>
    </message>
    <message id="channelsSendTitle">
        <source>channelsSendTitle</source>
        <translation>Send WhatsApp / Telegram</translation>
    </message>
    <message id="channelsSentOk">
        <source>channelsSentOk</source>
        <translation>Message sent (ID: %1).</translation>
    </message>
    <message id="channelsSettingsTitle">
        <source>channelsSettingsTitle</source>
        <translation>Channel Settings (WhatsApp + Telegram)</translation>
    </message>
    <message id="channelsTelegram">
        <source>channelsTelegram</source>
        <translation>Telegram</translation>
    </message>
    <message id="channelsTemplateHelp">
        <source>channelsTemplateHelp</source>
        <translation>If you enter a Meta-approved template name, the template is sent instead of the body.</translation>
    </message>
    <message id="channelsTemplateLang">
        <source>channelsTemplateLang</source>
        <translation>Template Language</translation>
    </message>
    <message id="channelsTemplateName">
        <source>channelsTemplateName</source>
        <translation>Template Name</translation>
    </message>
    <message id="channelsTemplateTitle">
        <source>channelsTemplateTitle</source>
        <translation>WhatsApp Template (Optional)</translation>
    </message>
    <message id="channelsTgBotToken">
        <source>channelsTgBotToken</source>
        <translation>Bot Token (new)</translation>
    </message>
    <message id="channelsTgDefaultChatId">
        <source>channelsTgDefaultChatId</source>
        <translation>Default Chat ID</translation>
    </message>
    <message id="channelsTgSaved">
        <source>channelsTgSaved</source>
        <translation>Telegram settings saved.</translation>
    </message>
    <message id="channelsTokenHelp">
        <source>channelsTokenHelp</source>
        <translation>If you leave it empty, the existing token is kept.</translation>
    </message>
    <message id="channelsTokenMissing">
        <source>channelsTokenMissing</source>
        <translation>Empty</translation>
    </message>
    <message id="channelsTokenSet">
        <source>channelsTokenSet</source>
        <translation>Set</translation>
    </message>
    <message id="channelsTokenStatus">
        <source>channelsTokenStatus</source>
        <translation>Token Status</translation>
    </message>
    <message id="channelsWaBusinessId">
        <source>channelsWaBusinessId</source>
        <translation>Business Account ID</translation>
    </message>
    <message id="channelsWaPhoneId">
        <source>channelsWaPhoneId</source>
        <translation>Phone Number ID</translation>
    </message>
    <message id="channelsWaSaved">
        <source>channelsWaSaved</source>
        <translation>WhatsApp settings saved.</translation>
    </message>
    <message id="channelsWaToken">
        <source>channelsWaToken</source>
        <translation>Access Token (new)</translation>
    </message>
    <message id="channelsWhatsApp">
        <source>channelsWhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message id="commonActive">
        <source>commonActive</source>
        <translation>Active</translation>
    </message>
    <message id="commonCancel">
        <source>commonCancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="commonChoiceUnavailable">
        <source>commonChoiceUnavailable</source>
        <translation>(unavailable)</translation>
    </message>
    <message id="commonClear">
        <source>commonClear</source>
        <translation>Clear</translation>
    </message>
    <message id="commonClose">
        <source>commonClose</source>
        <translation>Close</translation>
    </message>
    <message id="commonCreatedSnack">
        <source>commonCreatedSnack</source>
        <translation>Created</translation>
    </message>
    <message id="commonDelete">
        <source>commonDelete</source>
        <translation>Delete</translation>
    </message>
    <message id="commonEdit">
        <source>commonEdit</source>
        <translation>Edit</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="commonExportFolderMissing">
        <source>commonExportFolderMissing</source>
        <translation>The file %1 could not be written: its folder does not exist.</translation>
    </message>
    <message id="commonExportFolderReadOnly">
        <source>commonExportFolderReadOnly</source>
        <translation>The file %1 could not be written: its folder may not be written to.</translation>
    </message>
    <message id="commonExportWriteFailed">
        <source>commonExportWriteFailed</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message id="commonInactive">
        <source>commonInactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="commonLoading">
        <source>commonLoading</source>
        <translation>Loading...</translation>
    </message>
    <message id="commonNoData">
        <source>commonNoData</source>
        <translation>No data</translation>
    </message>
    <message id="commonNotSet">
        <source>commonNotSet</source>
        <translation>not set</translation>
    </message>
    <message id="commonOptional">
        <source>commonOptional</source>
        <translation>Optional</translation>
    </message>
    <message id="commonRequired">
        <source>commonRequired</source>
        <translation>Required</translation>
    </message>
    <message id="commonRetry">
        <source>commonRetry</source>
        <translation>Retry</translation>
    </message>
    <message id="commonSave">
        <source>commonSave</source>
        <translation>Save</translation>
    </message>
    <message id="commonSavedSnack">
        <source>commonSavedSnack</source>
        <translation>Saved</translation>
    </message>
    <message id="commonSaving">
        <source>commonSaving</source>
        <translation>Saving</translation>
    </message>
    <message id="commonWholeNumber">
        <source>commonWholeNumber</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message id="contactPickerAdd">
        <source>contactPickerAdd</source>
        <translation>Add %1 contacts</translation>
    </message>
    <message id="contactPickerEmpty">
        <source>contactPickerEmpty</source>
        <translation>No results</translation>
    </message>
    <message id="contactPickerMaskedNotice">
        <source>contactPickerMaskedNotice</source>
        <translation>Your role does not allow viewing full phone numbers in the contacts, so recipients cannot be added from here. You can type the number into the recipients field yourself or ask your company administrator for help.</translation>
    </message>
    <message id="contactPickerSearch">
        <source>contactPickerSearch</source>
        <translation>Search name or number...</translation>
    </message>
    <message id="contactPickerSelected">
        <source>contactPickerSelected</source>
        <translation>%1 selected</translation>
    </message>
    <message id="contactPickerTitle">
        <source>contactPickerTitle</source>
        <translation>Pick from Contacts</translation>
    </message>
    <message id="contactPickerToggleAll">
        <source>contactPickerToggleAll</source>
        <translation>Select / Deselect All</translation>
    </message>
    <message id="contactsCreatedSnack">
        <source>contactsCreatedSnack</source>
        <translation>Contact created</translation>
    </message>
    <message id="contactsDeleteBody">
        <source>contactsDeleteBody</source>
        <translation>"%1" will be removed from your contacts. This cannot be undone.</translation>
    </message>
    <message id="contactsDeleteTitle">
        <source>contactsDeleteTitle</source>
        <translation>Delete contact?</translation>
    </message>
    <message id="contactsDeletedSnack">
        <source>contactsDeletedSnack</source>
        <translation>Contact deleted</translation>
    </message>
    <message id="contactsEditTitle">
        <source>contactsEditTitle</source>
        <translation>Edit Contact</translation>
    </message>
    <message id="contactsEmpty">
        <source>contactsEmpty</source>
        <translation>No contacts yet</translation>
    </message>
    <message id="contactsFieldCountry">
        <source>contactsFieldCountry</source>
        <translation>Country</translation>
    </message>
    <message id="contactsFieldDistrict">
        <source>contactsFieldDistrict</source>
        <translation>District</translation>
    </message>
    <message id="contactsFieldGender">
        <source>contactsFieldGender</source>
        <translation>Gender</translation>
    </message>
    <message id="contactsFieldLandline">
        <source>contactsFieldLandline</source>
        <translation>Landline</translation>
    </message>
    <message id="contactsFieldMsisdn">
        <source>contactsFieldMsisdn</source>
        <translation>Phone (5xxxxxxxxx)</translation>
    </message>
    <message id="contactsFieldMsisdnHint">
        <source>contactsFieldMsisdnHint</source>
        <translation>10-15 digits; for Turkey use 5XX... without country code</translation>
    </message>
    <message id="contactsFieldName">
        <source>contactsFieldName</source>
        <translation>Full name</translation>
    </message>
    <message id="contactsFieldProvince">
        <source>contactsFieldProvince</source>
        <translation>Province</translation>
    </message>
    <message id="contactsFieldSector">
        <source>contactsFieldSector</source>
        <translation>Sector</translation>
    </message>
    <message id="contactsFieldTags">
        <source>contactsFieldTags</source>
        <translation>Tags</translation>
    </message>
    <message id="contactsFieldTagsHint">
        <source>contactsFieldTagsHint</source>
        <translation>Separate with commas: vip, customer, test</translation>
    </message>
    <message id="contactsGenderFemale">
        <source>contactsGenderFemale</source>
        <translation>Female</translation>
    </message>
    <message id="contactsGenderMale">
        <source>contactsGenderMale</source>
        <translation>Male</translation>
    </message>
    <message id="contactsGenderUnknown">
        <source>contactsGenderUnknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="contactsNewButton">
        <source>contactsNewButton</source>
        <translation>New Contact</translation>
    </message>
    <message id="contactsNewSubmit">
        <source>contactsNewSubmit</source>
        <translation>Create</translation>
    </message>
    <message id="contactsNewTitle">
        <source>contactsNewTitle</source>
        <translation>Add New Contact</translation>
    </message>
    <message id="contactsRowOptedOut">
        <source>contactsRowOptedOut</source>
        <translation>OPTED OUT</translation>
    </message>
    <message id="contactsSavedSnack">
        <source>contactsSavedSnack</source>
        <translation>Contact saved</translation>
    </message>
    <message id="contactsSearchHint">
        <source>contactsSearchHint</source>
        <translation>Search name or number...</translation>
    </message>
    <message id="contactsSectionAddress">
        <source>contactsSectionAddress</source>
        <translation>Address</translation>
    </message>
    <message id="contactsSectionOther">
        <source>contactsSectionOther</source>
        <translation>Other details</translation>
    </message>
    <message id="contactsStatActive">
        <source>contactsStatActive</source>
        <translation>Active</translation>
    </message>
    <message id="contactsStatOptedOut">
        <source>contactsStatOptedOut</source>
        <translation>Opted out</translation>
    </message>
    <message id="contactsStatTotal">
        <source>contactsStatTotal</source>
        <translation>Total</translation>
    </message>
    <message id="contactsStatusActive">
        <source>contactsStatusActive</source>
        <translation>Active</translation>
    </message>
    <message id="contactsStatusOptedOut">
        <source>contactsStatusOptedOut</source>
        <translation>Opted out</translation>
    </message>
    <message id="costSaverReplace">
        <source>costSaverReplace</source>
        <translation>Replace look-alike characters (%1 → %2 parts)</translation>
    </message>
    <message id="costSaverUnicodeBecause">
        <source>costSaverUnicodeBecause</source>
        <translation>These characters make the text Unicode (UCS-2, 70 characters a part):</translation>
    </message>
    <message id="dashboardRoleAdmin">
        <source>dashboardRoleAdmin</source>
        <translation>Admin</translation>
    </message>
    <message id="dashboardRoleLabel">
        <source>dashboardRoleLabel</source>
        <translation>Role</translation>
    </message>
    <message id="dashboardRoleOperator">
        <source>dashboardRoleOperator</source>
        <translation>Operator</translation>
    </message>
    <message id="dashboardRoleSuperAdmin">
        <source>dashboardRoleSuperAdmin</source>
        <translation>Super admin</translation>
    </message>
    <message id="dashboardRoleViewer">
        <source>dashboardRoleViewer</source>
        <translation>Viewer</translation>
    </message>
    <message id="dashboardWelcome">
        <source>dashboardWelcome</source>
        <translation>Hello %1</translation>
    </message>
    <message id="doctorsDeleteBody">
        <source>doctorsDeleteBody</source>
        <translation>Doctor '%1' will be deleted.</translation>
    </message>
    <message id="doctorsDeleteCampaigns">
        <source>doctorsDeleteCampaigns</source>
        <translation>Campaigns for this doctor: %1.</translation>
    </message>
    <message id="doctorsDeleteSuccess">
        <source>doctorsDeleteSuccess</source>
        <translation>Doctor deleted.</translation>
    </message>
    <message id="doctorsDeleteTitle">
        <source>doctorsDeleteTitle</source>
        <translation>Delete doctor?</translation>
    </message>
    <message id="doctorsEmpty">
        <source>doctorsEmpty</source>
        <translation>No doctors added yet</translation>
    </message>
    <message id="doctorsEmptyHint">
        <source>doctorsEmptyHint</source>
        <translation>Create a doctor list and link to an SMS rule.</translation>
    </message>
    <message id="doctorsFieldBranch">
        <source>doctorsFieldBranch</source>
        <translation>Branch</translation>
    </message>
    <message id="doctorsFieldName">
        <source>doctorsFieldName</source>
        <translation>Full name</translation>
    </message>
    <message id="doctorsFieldNotes">
        <source>doctorsFieldNotes</source>
        <translation>Notes</translation>
    </message>
    <message id="doctorsFieldPhoneExternal">
        <source>doctorsFieldPhoneExternal</source>
        <translation>External line</translation>
    </message>
    <message id="doctorsFieldPhoneInternal">
        <source>doctorsFieldPhoneInternal</source>
        <translation>Internal ext.</translation>
    </message>
    <message id="doctorsFieldPriority">
        <source>doctorsFieldPriority</source>
        <translation>Priority</translation>
    </message>
    <message id="doctorsFieldRule">
        <source>doctorsFieldRule</source>
        <translation>SMS Rule</translation>
    </message>
    <message id="doctorsFormEditTitle">
        <source>doctorsFormEditTitle</source>
        <translation>Edit Doctor</translation>
    </message>
    <message id="doctorsNew">
        <source>doctorsNew</source>
        <translation>New Doctor</translation>
    </message>
    <message id="doctorsNoRule">
        <source>doctorsNoRule</source>
        <translation>No rule</translation>
    </message>
    <message id="doctorsPhoneExternalLabel">
        <source>doctorsPhoneExternalLabel</source>
        <translation>External: %1</translation>
    </message>
    <message id="doctorsPhoneInternalLabel">
        <source>doctorsPhoneInternalLabel</source>
        <translation>Ext: %1</translation>
    </message>
    <message id="doctorsPriorityHint">
        <source>doctorsPriorityHint</source>
        <translation>Lower number = higher priority.</translation>
    </message>
    <message id="doctorsPriorityLabel">
        <source>doctorsPriorityLabel</source>
        <translation>Priority: %1</translation>
    </message>
    <message id="doctorsRuleLabel">
        <source>doctorsRuleLabel</source>
        <translation>Rule: %1</translation>
    </message>
    <message id="kvkkConsentCheckbox">
        <source>kvkkConsentCheckbox</source>
        <translation>I have read and accept the KVKK Privacy Notice.</translation>
    </message>
    <message id="kvkkConsentExpired">
        <source>kvkkConsentExpired</source>
        <translation>The approval period has expired. Please go back to sign in and try again.</translation>
    </message>
    <message id="kvkkConsentIntro">
        <source>kvkkConsentIntro</source>
        <translation>To continue, please read and accept the KVKK Privacy Notice. You will only be asked once.</translation>
    </message>
    <message id="kvkkConsentOpenText">
        <source>kvkkConsentOpenText</source>
        <translation>Read the privacy notice</translation>
    </message>
    <message id="kvkkConsentSubmit">
        <source>kvkkConsentSubmit</source>
        <translation>Accept and continue</translation>
    </message>
    <message id="kvkkConsentTitle">
        <source>kvkkConsentTitle</source>
        <translation>Privacy Notice Approval</translation>
    </message>
    <message id="linkOpenFailed">
        <source>linkOpenFailed</source>
        <translation>The page could not be opened. You can open this address in your browser: %1</translation>
    </message>
    <message id="listClearFilters">
        <source>listClearFilters</source>
        <translation>Clear search and filters</translation>
    </message>
    <message id="listNothingMatched">
        <source>listNothingMatched</source>
        <translation>Nothing matches the search or filters.</translation>
    </message>
    <message id="localeEnglish">
        <source>localeEnglish</source>
        <translation>English</translation>
    </message>
    <message id="localeFrench">
        <source>localeFrench</source>
        <translation>French</translation>
    </message>
    <message id="localeGerman">
        <source>localeGerman</source>
        <translation>German</translation>
    </message>
    <message id="localeRussian">
        <source>localeRussian</source>
        <translation>Russian</translation>
    </message>
    <message id="localeTurkish">
        <source>localeTurkish</source>
        <translation>Turkish</translation>
    </message>
    <message id="loginEmail">
        <source>loginEmail</source>
        <translation>Email</translation>
    </message>
    <message id="loginForgotPassword">
        <source>loginForgotPassword</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="loginGenericError">
        <source>loginGenericError</source>
        <translation>Could not sign in. Check your credentials.</translation>
    </message>
    <message id="loginPassword">
        <source>loginPassword</source>
        <translation>Password</translation>
    </message>
    <message id="loginRegisterOnWeb">
        <source>loginRegisterOnWeb</source>
        <translation>Don't have an account? Sign up on our website</translation>
    </message>
    <message id="loginSubmit">
        <source>loginSubmit</source>
        <translation>Sign in</translation>
    </message>
    <message id="loginTitle">
        <source>loginTitle</source>
        <translation>Kalvento - Sign in</translation>
    </message>
    <message id="logoutConfirmBody">
        <source>logoutConfirmBody</source>
        <translation>Your session will end and you will return to the login screen.</translation>
    </message>
    <message id="logoutConfirmTitle">
        <source>logoutConfirmTitle</source>
        <translation>Log out?</translation>
    </message>
    <message id="messagesEmpty">
        <source>messagesEmpty</source>
        <translation>No messages yet</translation>
    </message>
    <message id="messagesExportBody">
        <source>messagesExportBody</source>
        <translation>Message</translation>
    </message>
    <message id="messagesExportButton">
        <source>messagesExportButton</source>
        <translation>Export CSV</translation>
    </message>
    <message id="messagesExportDone">
        <source>messagesExportDone</source>
        <translation>%1 messages exported</translation>
    </message>
    <message id="messagesExportFilter">
        <source>messagesExportFilter</source>
        <translation>CSV files</translation>
    </message>
    <message id="messagesExportId">
        <source>messagesExportId</source>
        <translation>ID</translation>
    </message>
    <message id="messagesExportOriginator">
        <source>messagesExportOriginator</source>
        <translation>Sender</translation>
    </message>
    <message id="messagesExportParts">
        <source>messagesExportParts</source>
        <translation>Parts</translation>
    </message>
    <message id="messagesExportProgress">
        <source>messagesExportProgress</source>
        <translation>Exporting… %1 messages so far</translation>
    </message>
    <message id="messagesExportRecipientCount">
        <source>messagesExportRecipientCount</source>
        <translation>Recipients</translation>
    </message>
    <message id="messagesExportRecipients">
        <source>messagesExportRecipients</source>
        <translation>Numbers</translation>
    </message>
    <message id="messagesExportStatus">
        <source>messagesExportStatus</source>
        <translation>Status</translation>
    </message>
    <message id="messagesStatusAll">
        <source>messagesStatusAll</source>
        <translation>All</translation>
    </message>
    <message id="messagesStatusCancelled">
        <source>messagesStatusCancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="messagesStatusDelivered">
        <source>messagesStatusDelivered</source>
        <translation>Delivered</translation>
    </message>
    <message id="messagesStatusExpired">
        <source>messagesStatusExpired</source>
        <translation>Expired</translation>
    </message>
    <message id="messagesStatusFailed">
        <source>messagesStatusFailed</source>
        <translation>Failed</translation>
    </message>
    <message id="messagesStatusQueued">
        <source>messagesStatusQueued</source>
        <translation>Queued</translation>
    </message>
    <message id="messagesStatusSending">
        <source>messagesStatusSending</source>
        <translation>Sending</translation>
    </message>
    <message id="messagesStatusSent">
        <source>messagesStatusSent</source>
        <translation>Sent</translation>
    </message>
    <message id="navAuditLog">
        <source>navAuditLog</source>
        <translation>Audit Log</translation>
    </message>
    <message id="navBalance">
        <source>navBalance</source>
        <translation>Balance</translation>
    </message>
    <message id="navBirthdays">
        <source>navBirthdays</source>
        <translation>Birthdays</translation>
    </message>
    <message id="navBulkSms">
        <source>navBulkSms</source>
        <translation>Bulk SMS</translation>
    </message>
    <message id="navChannelsSend">
        <source>navChannelsSend</source>
        <translation>Channels — Send</translation>
    </message>
    <message id="navChannelsSettings">
        <source>navChannelsSettings</source>
        <translation>Channel Settings</translation>
    </message>
    <message id="navContacts">
        <source>navContacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="navDashboard">
        <source>navDashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navDoctorCampaigns">
        <source>navDoctorCampaigns</source>
        <translation>Doctor Campaigns</translation>
    </message>
    <message id="navDoctors">
        <source>navDoctors</source>
        <translation>Doctors</translation>
    </message>
    <message id="navLogout">
        <source>navLogout</source>
        <translation>Log out</translation>
    </message>
    <message id="navMessages">
        <source>navMessages</source>
        <translation>Messages</translation>
    </message>
    <message id="navPayments">
        <source>navPayments</source>
        <translation>Payment</translation>
    </message>
    <message id="navReports">
        <source>navReports</source>
        <translation>Reports</translation>
    </message>
    <message id="navResellers">
        <source>navResellers</source>
        <translation>Resellers</translation>
    </message>
    <message id="navScheduledMessages">
        <source>navScheduledMessages</source>
        <translation>Scheduled</translation>
    </message>
    <message id="navSendSms">
        <source>navSendSms</source>
        <translation>Send SMS</translation>
    </message>
    <message id="navSettings">
        <source>navSettings</source>
        <translation>Settings</translation>
    </message>
    <message id="navSmsRules">
        <source>navSmsRules</source>
        <translation>SMS Rules</translation>
    </message>
    <message id="navTemplates">
        <source>navTemplates</source>
        <translation>Templates</translation>
    </message>
    <message id="navWhatsAppQr">
        <source>navWhatsAppQr</source>
        <translation>WhatsApp QR Code</translation>
    </message>
    <message id="networkOfflineBanner">
        <source>networkOfflineBanner</source>
        <translation>No network connection. Requests are still tried; this screen reloads by itself when the network is back.</translation>
    </message>
    <message id="paymentsCancelled">
        <source>paymentsCancelled</source>
        <translation>Payment cancelled.</translation>
    </message>
    <message id="paymentsExpired">
        <source>paymentsExpired</source>
        <translation>Payment expired.</translation>
    </message>
    <message id="paymentsFailed">
        <source>paymentsFailed</source>
        <translation>Payment failed.</translation>
    </message>
    <message id="paymentsFeatured">
        <source>paymentsFeatured</source>
        <translation>RECOMMENDED</translation>
    </message>
    <message id="paymentsFieldAdresError">
        <source>paymentsFieldAdresError</source>
        <translation>Address must be at least 10 characters.</translation>
    </message>
    <message id="paymentsFieldEposta">
        <source>paymentsFieldEposta</source>
        <translation>E-mail (optional)</translation>
    </message>
    <message id="paymentsFieldRequired">
        <source>paymentsFieldRequired</source>
        <translation>This field is required.</translation>
    </message>
    <message id="paymentsFieldUnvan">
        <source>paymentsFieldUnvan</source>
        <translation>Title / Full Name</translation>
    </message>
    <message id="paymentsFieldVergiDairesi">
        <source>paymentsFieldVergiDairesi</source>
        <translation>Tax Office (optional)</translation>
    </message>
    <message id="paymentsFieldVkn">
        <source>paymentsFieldVkn</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message id="paymentsFieldVknError">
        <source>paymentsFieldVknError</source>
        <translation>Enter 10 or 11 digits.</translation>
    </message>
    <message id="paymentsFieldVknHelp">
        <source>paymentsFieldVknHelp</source>
        <translation>10-digit tax number or 11-digit national ID</translation>
    </message>
    <message id="paymentsFillInvoice">
        <source>paymentsFillInvoice</source>
        <translation>Fill in</translation>
    </message>
    <message id="paymentsGatewayError">
        <source>paymentsGatewayError</source>
        <translation>Payment page could not be opened. Please try again later.</translation>
    </message>
    <message id="paymentsHistoryEmpty">
        <source>paymentsHistoryEmpty</source>
        <translation>No payments yet.</translation>
    </message>
    <message id="paymentsHistoryItem">
        <source>paymentsHistoryItem</source>
        <translation>%1 - %2 TL</translation>
    </message>
    <message id="paymentsInvoiceFormTitle">
        <source>paymentsInvoiceFormTitle</source>
        <translation>Edit Invoice Info</translation>
    </message>
    <message id="paymentsInvoiceMissing">
        <source>paymentsInvoiceMissing</source>
        <translation>Invoice Info Missing</translation>
    </message>
    <message id="paymentsInvoiceMissingHelp">
        <source>paymentsInvoiceMissingHelp</source>
        <translation>Legal requirement: you cannot pay without VKN/TCKN, title and address.</translation>
    </message>
    <message id="paymentsInvoiceRequired">
        <source>paymentsInvoiceRequired</source>
        <translation>Please fill in your invoice info first.</translation>
    </message>
    <message id="paymentsInvoiceSaved">
        <source>paymentsInvoiceSaved</source>
        <translation>Invoice info saved.</translation>
    </message>
    <message id="paymentsNoPackages">
        <source>paymentsNoPackages</source>
        <translation>No active packages. Contact your admin.</translation>
    </message>
    <message id="paymentsPackageSubtitle">
        <source>paymentsPackageSubtitle</source>
        <translation>%1 SMS - %2 TL</translation>
    </message>
    <message id="paymentsPaidBody">
        <source>paymentsPaidBody</source>
        <translation>Your %1 package payment of %2 TL was received. Balance updated.</translation>
    </message>
    <message id="paymentsPaidTitle">
        <source>paymentsPaidTitle</source>
        <translation>Payment Successful</translation>
    </message>
    <message id="paymentsSelectPackage">
        <source>paymentsSelectPackage</source>
        <translation>Select Package</translation>
    </message>
    <message id="paymentsSelectPackageProvider">
        <source>paymentsSelectPackageProvider</source>
        <translation>Select a package and payment method.</translation>
    </message>
    <message id="paymentsSelectProvider">
        <source>paymentsSelectProvider</source>
        <translation>Payment Method</translation>
    </message>
    <message id="paymentsStart">
        <source>paymentsStart</source>
        <translation>Start Payment</translation>
    </message>
    <message id="paymentsStatusExpired">
        <source>paymentsStatusExpired</source>
        <translation>EXPIRED</translation>
    </message>
    <message id="paymentsStatusFailed">
        <source>paymentsStatusFailed</source>
        <translation>FAILED</translation>
    </message>
    <message id="paymentsStatusPaid">
        <source>paymentsStatusPaid</source>
        <translation>PAID</translation>
    </message>
    <message id="paymentsStatusPending">
        <source>paymentsStatusPending</source>
        <translation>PENDING</translation>
    </message>
    <message id="paymentsTabBuy">
        <source>paymentsTabBuy</source>
        <translation>Buy Package</translation>
    </message>
    <message id="paymentsTabHistory">
        <source>paymentsTabHistory</source>
        <translation>History</translation>
    </message>
    <message id="paymentsTabInvoice">
        <source>paymentsTabInvoice</source>
        <translation>Invoice Info</translation>
    </message>
    <message id="paymentsUrlShown">
        <source>paymentsUrlShown</source>
        <translation>The payment page could not be opened, and the address could not be copied. Open this address in your browser to pay:</translation>
    </message>
    <message id="paymentsUrlCopied">
        <source>paymentsUrlCopied</source>
        <translation>Payment URL copied to clipboard. Open it in your browser.</translation>
    </message>
    <message id="paymentsUrlRefused">
        <source>paymentsUrlRefused</source>
        <translation>The payment page address is not a secure address and was not opened: %1</translation>
    </message>
    <message id="paymentsWaiting">
        <source>paymentsWaiting</source>
        <translation>Waiting for payment: %1. Complete the operation in your browser.</translation>
    </message>
    <message id="reportsDateClear">
        <source>reportsDateClear</source>
        <translation>Clear</translation>
    </message>
    <message id="reportsDateFilterLabel">
        <source>reportsDateFilterLabel</source>
        <translation>Date:</translation>
    </message>
    <message id="reportsDateFrom">
        <source>reportsDateFrom</source>
        <translation>From</translation>
    </message>
    <message id="reportsDateTo">
        <source>reportsDateTo</source>
        <translation>To</translation>
    </message>
    <message id="cardSentInRangeTitle">
        <source>cardSentInRangeTitle</source>
        <translation>Sent</translation>
    </message>
    <message id="reportsCardsPeriodHint">
        <source>reportsCardsPeriodHint</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="reportsEncodingGsm7">
        <source>reportsEncodingGsm7</source>
        <translation>GSM 7-bit (Standard)</translation>
    </message>
    <message id="reportsEncodingTitle">
        <source>reportsEncodingTitle</source>
        <translation>Encoding Distribution</translation>
    </message>
    <message id="reportsEncodingUcs2">
        <source>reportsEncodingUcs2</source>
        <translation>UCS-2 (Turkish chars)</translation>
    </message>
    <message id="reportsExportCount">
        <source>reportsExportCount</source>
        <translation>Count</translation>
    </message>
    <message id="reportsExportDone">
        <source>reportsExportDone</source>
        <translation>Report exported</translation>
    </message>
    <message id="reportsExportFigures">
        <source>reportsExportFigures</source>
        <translation>Key figures</translation>
    </message>
    <message id="reportsExportItem">
        <source>reportsExportItem</source>
        <translation>Item</translation>
    </message>
    <message id="reportsExportRunning">
        <source>reportsExportRunning</source>
        <translation>Exporting the report…</translation>
    </message>
    <message id="reportsExportSection">
        <source>reportsExportSection</source>
        <translation>Section</translation>
    </message>
    <message id="reportsExportShare">
        <source>reportsExportShare</source>
        <translation>Share</translation>
    </message>
    <message id="reportsTopOriginatorsEmpty">
        <source>reportsTopOriginatorsEmpty</source>
        <translation>No sender ID data for this period</translation>
    </message>
    <message id="reportsTopOriginatorsTitle">
        <source>reportsTopOriginatorsTitle</source>
        <translation>Top Sender IDs</translation>
    </message>
    <message id="reportsTopRecipientsEmpty">
        <source>reportsTopRecipientsEmpty</source>
        <translation>No recipient data for this period</translation>
    </message>
    <message id="reportsTopRecipientsTitle">
        <source>reportsTopRecipientsTitle</source>
        <translation>Top Recipients</translation>
    </message>
    <message id="resellerAccessDeniedBody">
        <source>resellerAccessDeniedBody</source>
        <translation>This account is not a reseller or has not been approved yet. Contact the administrator to apply for reseller access.</translation>
    </message>
    <message id="resellerAccessDeniedTitle">
        <source>resellerAccessDeniedTitle</source>
        <translation>Reseller Access Required</translation>
    </message>
    <message id="resellerActionNewChild">
        <source>resellerActionNewChild</source>
        <translation>Open New Customer</translation>
    </message>
    <message id="resellerActionReverse">
        <source>resellerActionReverse</source>
        <translation>Reverse</translation>
    </message>
    <message id="resellerActionSaving">
        <source>resellerActionSaving</source>
        <translation>Saving...</translation>
    </message>
    <message id="resellerActionTransfer">
        <source>resellerActionTransfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="resellerChildCreatedSnack">
        <source>resellerChildCreatedSnack</source>
        <translation>Sub-customer created.</translation>
    </message>
    <message id="resellerChildrenEmpty">
        <source>resellerChildrenEmpty</source>
        <translation>No sub-customers yet. Use the button at the bottom right to start.</translation>
    </message>
    <message id="resellerChildrenTitle">
        <source>resellerChildrenTitle</source>
        <translation>My Sub-customers</translation>
    </message>
    <message id="resellerConfirmReverseBody">
        <source>resellerConfirmReverseBody</source>
        <translation>The full transfer amount will be reversed. Continue?</translation>
    </message>
    <message id="resellerConfirmReverseTitle">
        <source>resellerConfirmReverseTitle</source>
        <translation>Reverse Transfer</translation>
    </message>
    <message id="resellerEmailInvalid">
        <source>resellerEmailInvalid</source>
        <translation>Enter a valid e-mail.</translation>
    </message>
    <message id="resellerFieldAdminEmail">
        <source>resellerFieldAdminEmail</source>
        <translation>Admin Email</translation>
    </message>
    <message id="resellerFieldAdminName">
        <source>resellerFieldAdminName</source>
        <translation>Admin Full Name</translation>
    </message>
    <message id="resellerFieldAdminPassword">
        <source>resellerFieldAdminPassword</source>
        <translation>Admin Password</translation>
    </message>
    <message id="resellerFieldName">
        <source>resellerFieldName</source>
        <translation>Customer Name</translation>
    </message>
    <message id="resellerFieldSlug">
        <source>resellerFieldSlug</source>
        <translation>URL Key</translation>
    </message>
    <message id="resellerHintAdminPassword">
        <source>resellerHintAdminPassword</source>
        <translation>At least 10 characters. Share via a secure channel.</translation>
    </message>
    <message id="resellerHintSlug">
        <source>resellerHintSlug</source>
        <translation>Letters, digits, dash, underscore only.</translation>
    </message>
    <message id="resellerHistoryEmpty">
        <source>resellerHistoryEmpty</source>
        <translation>No transfers yet.</translation>
    </message>
    <message id="resellerHistoryPageInfo">
        <source>resellerHistoryPageInfo</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message id="resellerNewIntroBody">
        <source>resellerNewIntroBody</source>
        <translation>Create a sub-tenant from your own panel and set up its admin user. You can transfer the opening balance later.</translation>
    </message>
    <message id="resellerNewIntroTitle">
        <source>resellerNewIntroTitle</source>
        <translation>Open New Sub-customer</translation>
    </message>
    <message id="resellerNewSheetSubtitle">
        <source>resellerNewSheetSubtitle</source>
        <translation>Tenant + admin user are created together in one form.</translation>
    </message>
    <message id="resellerNewSheetTitle">
        <source>resellerNewSheetTitle</source>
        <translation>New Sub-customer</translation>
    </message>
    <message id="resellerPasswordMinError">
        <source>resellerPasswordMinError</source>
        <translation>Password must be at least 10 characters.</translation>
    </message>
    <message id="resellerPlaceholderName">
        <source>resellerPlaceholderName</source>
        <translation>Example: ABC Pharmacy</translation>
    </message>
    <message id="resellerPlaceholderSlug">
        <source>resellerPlaceholderSlug</source>
        <translation>abc-pharmacy</translation>
    </message>
    <message id="resellerReverseDone">
        <source>resellerReverseDone</source>
        <translation>Transfer reversed.</translation>
    </message>
    <message id="resellerSectionAdminUser">
        <source>resellerSectionAdminUser</source>
        <translation>Admin User</translation>
    </message>
    <message id="resellerSectionTenantInfo">
        <source>resellerSectionTenantInfo</source>
        <translation>Tenant Info</translation>
    </message>
    <message id="resellerSummaryAvailable">
        <source>resellerSummaryAvailable</source>
        <translation>Available Balance</translation>
    </message>
    <message id="resellerSummaryCreditLimit">
        <source>resellerSummaryCreditLimit</source>
        <translation>Credit Limit</translation>
    </message>
    <message id="resellerSummaryDistributed">
        <source>resellerSummaryDistributed</source>
        <translation>Total Distributed</translation>
    </message>
    <message id="resellerSummaryRemainingQuota">
        <source>resellerSummaryRemainingQuota</source>
        <translation>Remaining Quota</translation>
    </message>
    <message id="resellerTabHistory">
        <source>resellerTabHistory</source>
        <translation>Transfer History</translation>
    </message>
    <message id="resellerTabNew">
        <source>resellerTabNew</source>
        <translation>New Customer</translation>
    </message>
    <message id="resellerTabSummary">
        <source>resellerTabSummary</source>
        <translation>Summary</translation>
    </message>
    <message id="resellerTransferAmount">
        <source>resellerTransferAmount</source>
        <translation>Amount (SMS)</translation>
    </message>
    <message id="resellerTransferAmountError">
        <source>resellerTransferAmountError</source>
        <translation>Enter 1 or more SMS.</translation>
    </message>
    <message id="resellerTransferAvailableHint">
        <source>resellerTransferAvailableHint</source>
        <translation>Available: %1 SMS</translation>
    </message>
    <message id="resellerTransferInsufficient">
        <source>resellerTransferInsufficient</source>
        <translation>Insufficient balance.</translation>
    </message>
    <message id="resellerTransferKind">
        <source>resellerTransferKind</source>
        <translation>Transfer Type</translation>
    </message>
    <message id="resellerTransferNote">
        <source>resellerTransferNote</source>
        <translation>Note (optional)</translation>
    </message>
    <message id="resellerTransferNoteHint">
        <source>resellerTransferNoteHint</source>
        <translation>Example: May renewal</translation>
    </message>
    <message id="resellerTransferReversed">
        <source>resellerTransferReversed</source>
        <translation>Reversed</translation>
    </message>
    <message id="resellerTransferSheetTitle">
        <source>resellerTransferSheetTitle</source>
        <translation>%1 - Balance Transfer</translation>
    </message>
    <message id="resellerUnlimited">
        <source>resellerUnlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message id="roleAdminOnlyNotice">
        <source>roleAdminOnlyNotice</source>
        <translation>Only administrators can make changes here.</translation>
    </message>
    <message id="roleSendNotAllowedNotice">
        <source>roleSendNotAllowedNotice</source>
        <translation>Your role can view this section but cannot send messages.</translation>
    </message>
    <message id="scheduleChangeButton">
        <source>scheduleChangeButton</source>
        <translation>Change</translation>
    </message>
    <message id="scheduleDatePickerHelp">
        <source>scheduleDatePickerHelp</source>
        <translation>Delivery Date</translation>
    </message>
    <message id="scheduleModeLater">
        <source>scheduleModeLater</source>
        <translation>Schedule for Later</translation>
    </message>
    <message id="scheduleModeLaterHint">
        <source>scheduleModeLaterHint</source>
        <translation>Message is queued for a specific date and time.</translation>
    </message>
    <message id="scheduleModeNow">
        <source>scheduleModeNow</source>
        <translation>Send Now</translation>
    </message>
    <message id="scheduleModeNowHint">
        <source>scheduleModeNowHint</source>
        <translation>Message is queued instantly; delivery starts within minutes.</translation>
    </message>
    <message id="scheduleNotSelected">
        <source>scheduleNotSelected</source>
        <translation>No date selected</translation>
    </message>
    <message id="scheduleQueuedSnack">
        <source>scheduleQueuedSnack</source>
        <translation>Scheduled %1 message(s)</translation>
    </message>
    <message id="scheduleRequiredError">
        <source>scheduleRequiredError</source>
        <translation>Pick a date first when scheduling for later.</translation>
    </message>
    <message id="scheduleSectionTitle">
        <source>scheduleSectionTitle</source>
        <translation>Delivery Time</translation>
    </message>
    <message id="scheduleSelectButton">
        <source>scheduleSelectButton</source>
        <translation>Pick Date</translation>
    </message>
    <message id="scheduleSubmitDefault">
        <source>scheduleSubmitDefault</source>
        <translation>Schedule</translation>
    </message>
    <message id="scheduleSubmitWithCount">
        <source>scheduleSubmitWithCount</source>
        <translation>Schedule for %1 recipient(s)</translation>
    </message>
    <message id="scheduleTooSoonError">
        <source>scheduleTooSoonError</source>
        <translation>Scheduled time must be at least 1 minute from now.</translation>
    </message>
    <message id="scheduledCancelConfirmBody">
        <source>scheduledCancelConfirmBody</source>
        <translation>This action cannot be undone. The message will be removed from the queue and reserved credits will be returned.</translation>
    </message>
    <message id="scheduledCancelConfirmTitle">
        <source>scheduledCancelConfirmTitle</source>
        <translation>Cancel this scheduled message?</translation>
    </message>
    <message id="scheduledCancelSuccess">
        <source>scheduledCancelSuccess</source>
        <translation>Scheduled message cancelled</translation>
    </message>
    <message id="scheduledCancelSuccessWithCredits">
        <source>scheduledCancelSuccessWithCredits</source>
        <translation>Scheduled message cancelled. %1 credit(s) returned.</translation>
    </message>
    <message id="scheduledCancelTooltip">
        <source>scheduledCancelTooltip</source>
        <translation>Cancel</translation>
    </message>
    <message id="scheduledEditBodyLabel">
        <source>scheduledEditBodyLabel</source>
        <translation>Message Body</translation>
    </message>
    <message id="scheduledEditRunAtLabel">
        <source>scheduledEditRunAtLabel</source>
        <translation>Send time</translation>
    </message>
    <message id="scheduledEditSuccess">
        <source>scheduledEditSuccess</source>
        <translation>Scheduled message updated</translation>
    </message>
    <message id="scheduledEditTitle">
        <source>scheduledEditTitle</source>
        <translation>Edit Scheduled Message</translation>
    </message>
    <message id="scheduledEmptyHint">
        <source>scheduledEmptyHint</source>
        <translation>Use Send SMS screen with Schedule for Later option to plan messages.</translation>
    </message>
    <message id="scheduledEmptyTitle">
        <source>scheduledEmptyTitle</source>
        <translation>No scheduled messages in this filter</translation>
    </message>
    <message id="scheduledFilterAll">
        <source>scheduledFilterAll</source>
        <translation>All</translation>
    </message>
    <message id="scheduledPartsLabel">
        <source>scheduledPartsLabel</source>
        <translation>%1 part(s)</translation>
    </message>
    <message id="scheduledRecipientsLabel">
        <source>scheduledRecipientsLabel</source>
        <translation>%1 recipient(s)</translation>
    </message>
    <message id="scheduledStatCancelled">
        <source>scheduledStatCancelled</source>
        <translation>CANCELLED</translation>
    </message>
    <message id="scheduledStatFired">
        <source>scheduledStatFired</source>
        <translation>SENT</translation>
    </message>
    <message id="scheduledStatPending">
        <source>scheduledStatPending</source>
        <translation>PENDING</translation>
    </message>
    <message id="scheduledStatusPending">
        <source>scheduledStatusPending</source>
        <translation>Pending</translation>
    </message>
    <message id="sectionMonthlyChartEmpty">
        <source>sectionMonthlyChartEmpty</source>
        <translation>No messages sent yet</translation>
    </message>
    <message id="sectionMonthlyChartTitle">
        <source>sectionMonthlyChartTitle</source>
        <translation>Last 12 Months - Message Volume</translation>
    </message>
    <message id="sectionQuickActionsTitle">
        <source>sectionQuickActionsTitle</source>
        <translation>Quick Actions</translation>
    </message>
    <message id="sectionStatusBreakdownTitle">
        <source>sectionStatusBreakdownTitle</source>
        <translation>Status Breakdown</translation>
    </message>
    <message id="sendSmsAllFailedSnack">
        <source>sendSmsAllFailedSnack</source>
        <translation>No messages could be sent</translation>
    </message>
    <message id="sendSmsBalanceWarning">
        <source>sendSmsBalanceWarning</source>
        <translation>Insufficient balance. Available: %1 parts, needed: %2 parts</translation>
    </message>
    <message id="sendSmsCharLimit">
        <source>sendSmsCharLimit</source>
        <translation>Limit: %1</translation>
    </message>
    <message id="sendSmsCharUnit">
        <source>sendSmsCharUnit</source>
        <translation>chars</translation>
    </message>
    <message id="sendSmsLegalNoticeAdd">
        <source>sendSmsLegalNoticeAdd</source>
        <translation>Add opt-out notice</translation>
    </message>
    <message id="sendSmsLegalNoticeAdded">
        <source>sendSmsLegalNoticeAdded</source>
        <translation>Opt-out notice added</translation>
    </message>
    <message id="sendSmsMessageLabel">
        <source>sendSmsMessageLabel</source>
        <translation>Message body</translation>
    </message>
    <message id="sendSmsMessagePlaceholder">
        <source>sendSmsMessagePlaceholder</source>
        <translation>Type your message here...</translation>
    </message>
    <message id="sendSmsMessageRequired">
        <source>sendSmsMessageRequired</source>
        <translation>Message body cannot be empty</translation>
    </message>
    <message id="sendSmsPartsUnit">
        <source>sendSmsPartsUnit</source>
        <translation>parts</translation>
    </message>
    <message id="sendSmsPickFromContacts">
        <source>sendSmsPickFromContacts</source>
        <translation>Add from Contacts</translation>
    </message>
    <message id="sendSmsRecipientsCount">
        <source>sendSmsRecipientsCount</source>
        <translation>%1 recipients detected</translation>
    </message>
    <message id="sendSmsRecipientsHint">
        <source>sendSmsRecipientsHint</source>
        <translation>One number per line, or separated by comma/space</translation>
    </message>
    <message id="sendSmsRecipientsLabel">
        <source>sendSmsRecipientsLabel</source>
        <translation>Recipients</translation>
    </message>
    <message id="sendSmsRecipientsPlaceholder">
        <source>sendSmsRecipientsPlaceholder</source>
        <translation>5xxxxxxxxx
5xxxxxxxxx, 5xxxxxxxxx</translation>
    </message>
    <message id="sendSmsRecipientsRequired">
        <source>sendSmsRecipientsRequired</source>
        <translation>Add at least one recipient</translation>
    </message>
    <message id="sendSmsSenderDefaultHint">
        <source>sendSmsSenderDefaultHint</source>
        <translation>Leave empty to use your company's default sender ID.</translation>
    </message>
    <message id="sendSmsSenderHint">
        <source>sendSmsSenderHint</source>
        <translation>Short code approved by BTK (max 11 chars, letters+digits)</translation>
    </message>
    <message id="sendSmsSenderLabel">
        <source>sendSmsSenderLabel</source>
        <translation>Sender ID</translation>
    </message>
    <message id="sendSmsSenderPlaceholder">
        <source>sendSmsSenderPlaceholder</source>
        <translation>Example: KALVENTO</translation>
    </message>
    <message id="sendSmsSubmitDefault">
        <source>sendSmsSubmitDefault</source>
        <translation>Send</translation>
    </message>
    <message id="sendSmsSubmitWithCount">
        <source>sendSmsSubmitWithCount</source>
        <translation>Send to %1 recipients</translation>
    </message>
    <message id="sendSmsSubtitle">
        <source>sendSmsSubtitle</source>
        <translation>Available balance: %1 parts</translation>
    </message>
    <message id="sendSmsSuccessSnack">
        <source>sendSmsSuccessSnack</source>
        <translation>%1 messages queued</translation>
    </message>
    <message id="sendSmsSummaryBalance">
        <source>sendSmsSummaryBalance</source>
        <translation>Current balance:</translation>
    </message>
    <message id="sendSmsSummaryParts">
        <source>sendSmsSummaryParts</source>
        <translation>%1 parts</translation>
    </message>
    <message id="sendSmsSummaryTotal">
        <source>sendSmsSummaryTotal</source>
        <translation>Total to deduct:</translation>
    </message>
    <message id="sendSmsTooManyRecipients">
        <source>sendSmsTooManyRecipients</source>
        <translation>A single send can include up to %1 recipients. Use Bulk SMS for larger lists.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Your session has expired. For your security, please sign in again.</translation>
    </message>
    <message id="sessionExpiresSoon">
        <source>sessionExpiresSoon</source>
        <translation>For your security, your session will expire in a few days. You will be asked to sign in again when it does.</translation>
    </message>
    <message id="settingsAlertAdminOnly">
        <source>settingsAlertAdminOnly</source>
        <translation>Only administrators can change these settings.</translation>
    </message>
    <message id="settingsAlertEmailsHint">
        <source>settingsAlertEmailsHint</source>
        <translation>Comma-separated (max 5 addresses)</translation>
    </message>
    <message id="settingsAlertEmailsLabel">
        <source>settingsAlertEmailsLabel</source>
        <translation>Notification Emails</translation>
    </message>
    <message id="settingsAlertSaved">
        <source>settingsAlertSaved</source>
        <translation>Balance alert settings updated</translation>
    </message>
    <message id="settingsAlertTest">
        <source>settingsAlertTest</source>
        <translation>Test Alert</translation>
    </message>
    <message id="settingsAlertTestQueued">
        <source>settingsAlertTestQueued</source>
        <translation>Test alert queued</translation>
    </message>
    <message id="settingsAlertThresholdInvalid">
        <source>settingsAlertThresholdInvalid</source>
        <translation>“%1” is not a whole number.</translation>
    </message>
    <message id="settingsAlertThresholdsHint">
        <source>settingsAlertThresholdsHint</source>
        <translation>Comma-separated (1-5 values). Example: 500, 100</translation>
    </message>
    <message id="settingsAlertThresholdsLabel">
        <source>settingsAlertThresholdsLabel</source>
        <translation>Balance Thresholds</translation>
    </message>
    <message id="settingsAlertThresholdsRequired">
        <source>settingsAlertThresholdsRequired</source>
        <translation>Enter at least one threshold</translation>
    </message>
    <message id="settingsKvkkConfirmBody">
        <source>settingsKvkkConfirmBody</source>
        <translation>Withdrawing consent will affect account services and reporting.</translation>
    </message>
    <message id="settingsKvkkConfirmTitle">
        <source>settingsKvkkConfirmTitle</source>
        <translation>Submit revoke request?</translation>
    </message>
    <message id="settingsKvkkConfirmYes">
        <source>settingsKvkkConfirmYes</source>
        <translation>Send Request</translation>
    </message>
    <message id="settingsKvkkConsentAt">
        <source>settingsKvkkConsentAt</source>
        <translation>Consent at</translation>
    </message>
    <message id="settingsKvkkConsentNone">
        <source>settingsKvkkConsentNone</source>
        <translation>No consent record found yet</translation>
    </message>
    <message id="settingsKvkkConsentTitle">
        <source>settingsKvkkConsentTitle</source>
        <translation>Privacy / KVKK Consent Granted</translation>
    </message>
    <message id="settingsKvkkReasonHint">
        <source>settingsKvkkReasonHint</source>
        <translation>Briefly describe the reason (max 500 chars)</translation>
    </message>
    <message id="settingsKvkkReasonLabel">
        <source>settingsKvkkReasonLabel</source>
        <translation>Reason (optional)</translation>
    </message>
    <message id="settingsKvkkRevokeBody">
        <source>settingsKvkkRevokeBody</source>
        <translation>To revoke the KVKK / privacy consent you granted, fill in the form below. Your request will be processed within 10 business days.</translation>
    </message>
    <message id="settingsKvkkRevokeTitle">
        <source>settingsKvkkRevokeTitle</source>
        <translation>Withdraw My Consent</translation>
    </message>
    <message id="settingsKvkkSent">
        <source>settingsKvkkSent</source>
        <translation>Your request has been received</translation>
    </message>
    <message id="settingsKvkkSubmit">
        <source>settingsKvkkSubmit</source>
        <translation>Submit Revoke Request</translation>
    </message>
    <message id="settingsPasswordConfirm">
        <source>settingsPasswordConfirm</source>
        <translation>Confirm New Password</translation>
    </message>
    <message id="settingsPasswordCurrent">
        <source>settingsPasswordCurrent</source>
        <translation>Current Password</translation>
    </message>
    <message id="settingsPasswordHide">
        <source>settingsPasswordHide</source>
        <translation>Hide password</translation>
    </message>
    <message id="settingsPasswordIntro">
        <source>settingsPasswordIntro</source>
        <translation>Enter your current password and choose a new password with at least 12 characters.</translation>
    </message>
    <message id="settingsPasswordMin12">
        <source>settingsPasswordMin12</source>
        <translation>Must be at least 12 characters</translation>
    </message>
    <message id="settingsPasswordMismatch">
        <source>settingsPasswordMismatch</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="settingsPasswordNew">
        <source>settingsPasswordNew</source>
        <translation>New Password</translation>
    </message>
    <message id="settingsPasswordRequired">
        <source>settingsPasswordRequired</source>
        <translation>This field is required</translation>
    </message>
    <message id="settingsPasswordSave">
        <source>settingsPasswordSave</source>
        <translation>Update Password</translation>
    </message>
    <message id="settingsPasswordSaved">
        <source>settingsPasswordSaved</source>
        <translation>Password updated</translation>
    </message>
    <message id="settingsPasswordShow">
        <source>settingsPasswordShow</source>
        <translation>Show password</translation>
    </message>
    <message id="settingsProfileDefaultOriginator">
        <source>settingsProfileDefaultOriginator</source>
        <translation>Default Sender ID</translation>
    </message>
    <message id="settingsProfileDefaultOriginatorHint">
        <source>settingsProfileDefaultOriginatorHint</source>
        <translation>BTK approved (max 11 chars)</translation>
    </message>
    <message id="settingsProfileName">
        <source>settingsProfileName</source>
        <translation>Full Name</translation>
    </message>
    <message id="settingsProfileNameRequired">
        <source>settingsProfileNameRequired</source>
        <translation>Name must be at least 2 characters</translation>
    </message>
    <message id="settingsProfileSaved">
        <source>settingsProfileSaved</source>
        <translation>Profile updated</translation>
    </message>
    <message id="settingsProfileTenantName">
        <source>settingsProfileTenantName</source>
        <translation>Organization Name</translation>
    </message>
    <message id="settingsProfileTenantSection">
        <source>settingsProfileTenantSection</source>
        <translation>Organization / Tenant Settings</translation>
    </message>
    <message id="settingsProfileWebhookUrl">
        <source>settingsProfileWebhookUrl</source>
        <translation>Webhook URL</translation>
    </message>
    <message id="settingsTabBalanceAlert">
        <source>settingsTabBalanceAlert</source>
        <translation>Balance Alert</translation>
    </message>
    <message id="settingsTabKvkk">
        <source>settingsTabKvkk</source>
        <translation>Privacy</translation>
    </message>
    <message id="settingsTabProfile">
        <source>settingsTabProfile</source>
        <translation>Profile</translation>
    </message>
    <message id="signInInterrupted">
        <source>signInInterrupted</source>
        <translation>Sign-in could not be completed because the connection was interrupted. Please check your internet connection and sign in again.</translation>
    </message>
    <message id="signInStorageFailed">
        <source>signInStorageFailed</source>
        <translation>Sign-in could not be completed because your session details could not be stored on this device. Please check your device's security settings (screen lock, storage permission) and try again.</translation>
    </message>
    <message id="keyringMissingTitle">
        <source>keyringMissingTitle</source>
        <translation>No keyring on this desktop</translation>
    </message>
    <message id="keyringMissingBody">
        <source>keyringMissingBody</source>
        <translation>Kalvento keeps your session in the desktop's keyring (a Secret Service), and this desktop has none. To stay signed in between starts, install one, for example GNOME Keyring, KeePassXC with its Secret Service integration, or KWallet, then start Kalvento again.</translation>
    </message>
    <message id="keyringRunOnlyOffer">
        <source>keyringRunOnlyOffer</source>
        <translation>You can also stay signed in until you quit Kalvento: your session is then kept in memory only, never written anywhere, and you sign in again at the next start.</translation>
    </message>
    <message id="keyringRunOnlyAccept">
        <source>keyringRunOnlyAccept</source>
        <translation>Stay signed in until I quit</translation>
    </message>
    <message id="keyringRunOnlyDecline">
        <source>keyringRunOnlyDecline</source>
        <translation>Not now</translation>
    </message>
    <message id="keyringRunOnlyNote">
        <source>keyringRunOnlyNote</source>
        <translation>Your session is kept in memory only until you quit Kalvento. You will sign in again at the next start.</translation>
    </message>
    <message id="smsDetailCost">
        <source>smsDetailCost</source>
        <translation>Cost</translation>
    </message>
    <message id="smsDetailCreated">
        <source>smsDetailCreated</source>
        <translation>Created</translation>
    </message>
    <message id="smsDetailEncoding">
        <source>smsDetailEncoding</source>
        <translation>Encoding</translation>
    </message>
    <message id="smsDetailGateway">
        <source>smsDetailGateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="smsDetailMasked">
        <source>smsDetailMasked</source>
        <translation>Masked</translation>
    </message>
    <message id="smsDetailNoRecipients">
        <source>smsDetailNoRecipients</source>
        <translation>No recipients found</translation>
    </message>
    <message id="smsDetailRecipients">
        <source>smsDetailRecipients</source>
        <translation>%1 recipient(s)</translation>
    </message>
    <message id="smsRulesDeleteBody">
        <source>smsRulesDeleteBody</source>
        <translation>Rule '%1' will be deleted. This action cannot be undone.</translation>
    </message>
    <message id="smsRulesDeleteSuccess">
        <source>smsRulesDeleteSuccess</source>
        <translation>Rule deleted.</translation>
    </message>
    <message id="smsRulesDeleteTitle">
        <source>smsRulesDeleteTitle</source>
        <translation>Delete rule?</translation>
    </message>
    <message id="smsRulesEmpty">
        <source>smsRulesEmpty</source>
        <translation>No SMS rules yet</translation>
    </message>
    <message id="smsRulesEmptyHint">
        <source>smsRulesEmptyHint</source>
        <translation>Define doctor weekday / weekend / lunch break hours.</translation>
    </message>
    <message id="smsRulesFieldEnd">
        <source>smsRulesFieldEnd</source>
        <translation>End</translation>
    </message>
    <message id="smsRulesFieldGenderFilter">
        <source>smsRulesFieldGenderFilter</source>
        <translation>Gender filter</translation>
    </message>
    <message id="smsRulesFieldInnerLines">
        <source>smsRulesFieldInnerLines</source>
        <translation>Inner lines</translation>
    </message>
    <message id="smsRulesFieldLunchActive">
        <source>smsRulesFieldLunchActive</source>
        <translation>Lunch break enabled</translation>
    </message>
    <message id="smsRulesFieldName">
        <source>smsRulesFieldName</source>
        <translation>Rule name</translation>
    </message>
    <message id="smsRulesFieldOuterLines">
        <source>smsRulesFieldOuterLines</source>
        <translation>Outer lines</translation>
    </message>
    <message id="smsRulesFieldStart">
        <source>smsRulesFieldStart</source>
        <translation>Start</translation>
    </message>
    <message id="smsRulesFormEditTitle">
        <source>smsRulesFormEditTitle</source>
        <translation>Edit Rule</translation>
    </message>
    <message id="smsRulesFormNewTitle">
        <source>smsRulesFormNewTitle</source>
        <translation>New SMS Rule</translation>
    </message>
    <message id="smsRulesGenderFemale">
        <source>smsRulesGenderFemale</source>
        <translation>Females only</translation>
    </message>
    <message id="smsRulesGenderHint">
        <source>smsRulesGenderHint</source>
        <translation>If 'only' is selected, contacts with unknown gender are excluded.</translation>
    </message>
    <message id="smsRulesGenderMale">
        <source>smsRulesGenderMale</source>
        <translation>Males only</translation>
    </message>
    <message id="smsRulesLinesLabel">
        <source>smsRulesLinesLabel</source>
        <translation>Outer: %1 | Inner: %2</translation>
    </message>
    <message id="smsRulesLunchLabel">
        <source>smsRulesLunchLabel</source>
        <translation>Lunch break: %1</translation>
    </message>
    <message id="smsRulesNew">
        <source>smsRulesNew</source>
        <translation>New Rule</translation>
    </message>
    <message id="smsRulesSaturdayLabel">
        <source>smsRulesSaturdayLabel</source>
        <translation>Saturday: %1</translation>
    </message>
    <message id="smsRulesSectionSaturday">
        <source>smsRulesSectionSaturday</source>
        <translation>Saturday</translation>
    </message>
    <message id="smsRulesSectionSunday">
        <source>smsRulesSectionSunday</source>
        <translation>Sunday</translation>
    </message>
    <message id="smsRulesSectionWeekday">
        <source>smsRulesSectionWeekday</source>
        <translation>Weekdays</translation>
    </message>
    <message id="smsRulesSundayLabel">
        <source>smsRulesSundayLabel</source>
        <translation>Sunday: %1</translation>
    </message>
    <message id="smsRulesWeekdayLabel">
        <source>smsRulesWeekdayLabel</source>
        <translation>Weekdays: %1</translation>
    </message>
    <message id="statusCancelled">
        <source>statusCancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="statusDelivered">
        <source>statusDelivered</source>
        <translation>Delivered</translation>
    </message>
    <message id="statusQueued">
        <source>statusQueued</source>
        <translation>Queued</translation>
    </message>
    <message id="templatesCardActive">
        <source>templatesCardActive</source>
        <translation>ACTIVE</translation>
    </message>
    <message id="templatesCardInactive">
        <source>templatesCardInactive</source>
        <translation>INACTIVE</translation>
    </message>
    <message id="templatesCharCount">
        <source>templatesCharCount</source>
        <translation>%1 / %2 chars</translation>
    </message>
    <message id="templatesCreatedSnack">
        <source>templatesCreatedSnack</source>
        <translation>Template created</translation>
    </message>
    <message id="templatesDeleteBody">
        <source>templatesDeleteBody</source>
        <translation>Template "%1" will be deleted. This cannot be undone.</translation>
    </message>
    <message id="templatesDeleteTitle">
        <source>templatesDeleteTitle</source>
        <translation>Delete template?</translation>
    </message>
    <message id="templatesDeletedSnack">
        <source>templatesDeletedSnack</source>
        <translation>Template deleted</translation>
    </message>
    <message id="templatesDetectedVars">
        <source>templatesDetectedVars</source>
        <translation>Detected variables:</translation>
    </message>
    <message id="templatesEditTitle">
        <source>templatesEditTitle</source>
        <translation>Edit Template</translation>
    </message>
    <message id="templatesEmpty">
        <source>templatesEmpty</source>
        <translation>No templates yet</translation>
    </message>
    <message id="templatesEncodingLabel">
        <source>templatesEncodingLabel</source>
        <translation>Encoding:</translation>
    </message>
    <message id="templatesFieldBody">
        <source>templatesFieldBody</source>
        <translation>Message Text</translation>
    </message>
    <message id="templatesFieldBodyHint">
        <source>templatesFieldBodyHint</source>
        <translation>Use double curly braces for variables (example: name, surname)</translation>
    </message>
    <message id="templatesFieldIsActiveHint">
        <source>templatesFieldIsActiveHint</source>
        <translation>Inactive templates are hidden from the Send SMS screen</translation>
    </message>
    <message id="templatesFieldName">
        <source>templatesFieldName</source>
        <translation>Template name</translation>
    </message>
    <message id="templatesNewButton">
        <source>templatesNewButton</source>
        <translation>New Template</translation>
    </message>
    <message id="templatesSavedSnack">
        <source>templatesSavedSnack</source>
        <translation>Template saved</translation>
    </message>
    <message id="templatesSearchHint">
        <source>templatesSearchHint</source>
        <translation>Search name or body...</translation>
    </message>
    <message id="templatesSendWith">
        <source>templatesSendWith</source>
        <translation>Send with this template</translation>
    </message>
    <message id="templatesStatInactive">
        <source>templatesStatInactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="templatesStatusInactive">
        <source>templatesStatusInactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="twoFactorCodeLabel">
        <source>twoFactorCodeLabel</source>
        <translation>Verification code</translation>
    </message>
    <message id="twoFactorInvalidCode">
        <source>twoFactorInvalidCode</source>
        <translation>The code could not be verified. Please check it; if it has expired, go back to sign in and try again.</translation>
    </message>
    <message id="twoFactorPrompt">
        <source>twoFactorPrompt</source>
        <translation>Enter the 6-digit code from your authenticator app</translation>
    </message>
    <message id="twoFactorRecoveryLabel">
        <source>twoFactorRecoveryLabel</source>
        <translation>Recovery code</translation>
    </message>
    <message id="twoFactorRecoveryPrompt">
        <source>twoFactorRecoveryPrompt</source>
        <translation>Enter one of the recovery codes you saved earlier</translation>
    </message>
    <message id="twoFactorSetupNotice">
        <source>twoFactorSetupNotice</source>
        <translation>Two-step verification is required for your account and has not been set up yet. You can set it up on the web panel in a few minutes, then sign in to the app again.</translation>
    </message>
    <message id="twoFactorSetupOpenWeb">
        <source>twoFactorSetupOpenWeb</source>
        <translation>Set up on the web panel</translation>
    </message>
    <message id="twoFactorSubmit">
        <source>twoFactorSubmit</source>
        <translation>Verify</translation>
    </message>
    <message id="twoFactorTitle">
        <source>twoFactorTitle</source>
        <translation>Two-step verification</translation>
    </message>
    <message id="twoFactorUseRecovery">
        <source>twoFactorUseRecovery</source>
        <translation>Use recovery code</translation>
    </message>
    <message id="twoFactorUseTotp">
        <source>twoFactorUseTotp</source>
        <translation>Use the code from your authenticator app</translation>
    </message>
    <message id="updateAvailableBody">
        <source>updateAvailableBody</source>
        <translation>Kalvento %1 is out. We recommend updating to get the latest features and fixes.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>updateAvailableTitle</source>
        <translation>Update available</translation>
    </message>
    <message id="updateCopyLink">
        <source>updateCopyLink</source>
        <translation>Copy address</translation>
    </message>
    <message id="updateLater">
        <source>updateLater</source>
        <translation>Remind Me Later</translation>
    </message>
    <message id="updateLinkCopied">
        <source>updateLinkCopied</source>
        <translation>Address copied.</translation>
    </message>
    <message id="updateNow">
        <source>updateNow</source>
        <translation>Update Now</translation>
    </message>
    <message id="updateOpenFailed">
        <source>updateOpenFailed</source>
        <translation>The download page could not be opened. You can paste the address below into your browser to download the new version.</translation>
    </message>
    <message id="updateReleaseNotes">
        <source>updateReleaseNotes</source>
        <translation>What's new:</translation>
    </message>
    <message id="waQrConfirmStop">
        <source>waQrConfirmStop</source>
        <translation>WhatsApp connection will be terminated. Confirm?</translation>
    </message>
    <message id="waQrConnect">
        <source>waQrConnect</source>
        <translation>Generate QR</translation>
    </message>
    <message id="waQrConnectedOk">
        <source>waQrConnectedOk</source>
        <translation>Connection active</translation>
    </message>
    <message id="waQrCurrentStatus">
        <source>waQrCurrentStatus</source>
        <translation>Connection status</translation>
    </message>
    <message id="waQrDisconnect">
        <source>waQrDisconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="waQrErrorBadSession">
        <source>waQrErrorBadSession</source>
        <translation>Session data corrupted. Please scan the QR again.</translation>
    </message>
    <message id="waQrErrorConflict">
        <source>waQrErrorConflict</source>
        <translation>The same number was opened as WhatsApp Web on another device. Close the other session and reconnect.</translation>
    </message>
    <message id="waQrErrorConnectionClosed">
        <source>waQrErrorConnectionClosed</source>
        <translation>Connection dropped temporarily. Reconnecting automatically.</translation>
    </message>
    <message id="waQrErrorConnectionTimeout">
        <source>waQrErrorConnectionTimeout</source>
        <translation>Connection timed out. The system is reconnecting.</translation>
    </message>
    <message id="waQrErrorForbidden">
        <source>waQrErrorForbidden</source>
        <translation>Access denied by your WhatsApp account.</translation>
    </message>
    <message id="waQrErrorLoggedOut">
        <source>waQrErrorLoggedOut</source>
        <translation>WhatsApp session was closed from your phone or the account was suspended. Please scan the QR code again.</translation>
    </message>
    <message id="waQrErrorMultideviceMismatch">
        <source>waQrErrorMultideviceMismatch</source>
        <translation>Multi-device mismatch. Please update WhatsApp.</translation>
    </message>
    <message id="waQrErrorQrExpired">
        <source>waQrErrorQrExpired</source>
        <translation>QR code expired. Generate a new one.</translation>
    </message>
    <message id="waQrErrorRestartRequired">
        <source>waQrErrorRestartRequired</source>
        <translation>WhatsApp session needs to restart.</translation>
    </message>
    <message id="waQrErrorUnknown">
        <source>waQrErrorUnknown</source>
        <translation>An unknown connection error occurred.</translation>
    </message>
    <message id="waQrHowto1">
        <source>waQrHowto1</source>
        <translation>Open WhatsApp &gt; Linked Devices on your phone.</translation>
    </message>
    <message id="waQrHowto2">
        <source>waQrHowto2</source>
        <translation>Tap Link a Device.</translation>
    </message>
    <message id="waQrHowto3">
        <source>waQrHowto3</source>
        <translation>Scan the QR code on this screen.</translation>
    </message>
    <message id="waQrHowtoTitle">
        <source>waQrHowtoTitle</source>
        <translation>How do I connect?</translation>
    </message>
    <message id="waQrLoading">
        <source>waQrLoading</source>
        <translation>Preparing QR code...</translation>
    </message>
    <message id="waQrPhone">
        <source>waQrPhone</source>
        <translation>Number</translation>
    </message>
    <message id="waQrScanInstructions">
        <source>waQrScanInstructions</source>
        <translation>Scan the QR with WhatsApp on your phone</translation>
    </message>
    <message id="waQrStatusBanned">
        <source>waQrStatusBanned</source>
        <translation>Banned</translation>
    </message>
    <message id="waQrStatusConnected">
        <source>waQrStatusConnected</source>
        <translation>Connected</translation>
    </message>
    <message id="waQrStatusDisconnected">
        <source>waQrStatusDisconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="waQrStatusNone">
        <source>waQrStatusNone</source>
        <translation>Not connected</translation>
    </message>
    <message id="waQrStatusPending">
        <source>waQrStatusPending</source>
        <translation>Preparing</translation>
    </message>
    <message id="waQrStatusQrReady">
        <source>waQrStatusQrReady</source>
        <translation>Waiting for scan</translation>
    </message>
    <message id="waQrSubtitle">
        <source>waQrSubtitle</source>
        <translation>Scan the QR with your phone, messages will be sent from your personal account.</translation>
    </message>
    <message id="waQrTitle">
        <source>waQrTitle</source>
        <translation>WhatsApp QR-Code Pairing</translation>
    </message>
    <message id="weekdayFri">
        <source>weekdayFri</source>
        <translation>Fri</translation>
    </message>
    <message id="weekdayMon">
        <source>weekdayMon</source>
        <translation>Mon</translation>
    </message>
    <message id="weekdaySat">
        <source>weekdaySat</source>
        <translation>Sat</translation>
    </message>
    <message id="weekdaySun">
        <source>weekdaySun</source>
        <translation>Sun</translation>
    </message>
    <message id="weekdayThu">
        <source>weekdayThu</source>
        <translation>Thu</translation>
    </message>
    <message id="weekdayTue">
        <source>weekdayTue</source>
        <translation>Tue</translation>
    </message>
    <message id="weekdayWed">
        <source>weekdayWed</source>
        <translation>Wed</translation>
    </message>
    <message id="commonOk">
        <source>commonOk</source>
        <translation>OK</translation>
    </message>
    <message id="localePickerTitle">
        <source>localePickerTitle</source>
        <translation>Dil / Language</translation>
    </message>
    <message id="scheduleTimePickerHelp">
        <source>scheduleTimePickerHelp</source>
        <translation>Delivery Time</translation>
    </message>
    <message id="timePickerHour">
        <source>timePickerHour</source>
        <translation>Hour</translation>
    </message>
    <message id="timePickerMinute">
        <source>timePickerMinute</source>
        <translation>Minute</translation>
    </message>
    <message id="bulkCancelButton">
        <source>bulkCancelButton</source>
        <translation>Cancel campaign</translation>
    </message>
    <message id="bulkCancelConfirmYes">
        <source>bulkCancelConfirmYes</source>
        <translation>Yes, cancel</translation>
    </message>
    <message id="bulkDetailStatusLabel">
        <source>bulkDetailStatusLabel</source>
        <translation>Status</translation>
    </message>
    <message id="bulkFormBodyLabel">
        <source>bulkFormBodyLabel</source>
        <translation>Message body</translation>
    </message>
    <message id="bulkFormNameLabel">
        <source>bulkFormNameLabel</source>
        <translation>Campaign name</translation>
    </message>
    <message id="bulkFormOriginatorLabel">
        <source>bulkFormOriginatorLabel</source>
        <translation>Sender ID</translation>
    </message>
    <message id="bulkListLoadMore">
        <source>bulkListLoadMore</source>
        <translation>Load more</translation>
    </message>
    <message id="bulkStatusCancelled">
        <source>bulkStatusCancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="bulkStatusFailed">
        <source>bulkStatusFailed</source>
        <translation>Failed</translation>
    </message>
    <message id="bulkStatusQueued">
        <source>bulkStatusQueued</source>
        <translation>Queued</translation>
    </message>
    <message id="bulkTabNew">
        <source>bulkTabNew</source>
        <translation>New Campaign</translation>
    </message>
    <message id="smsDetailDeliveredAt">
        <source>smsDetailDeliveredAt</source>
        <translation>Delivered</translation>
    </message>
    <message id="smsDetailPartsUnit">
        <source>smsDetailPartsUnit</source>
        <translation>part(s)</translation>
    </message>
    <message id="smsDetailSentAt">
        <source>smsDetailSentAt</source>
        <translation>Sent</translation>
    </message>
    <message id="scheduledCancelConfirmYes">
        <source>scheduledCancelConfirmYes</source>
        <translation>Yes, cancel</translation>
    </message>
    <message id="scheduledStatusCancelled">
        <source>scheduledStatusCancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="scheduledStatusFired">
        <source>scheduledStatusFired</source>
        <translation>Sent</translation>
    </message>
    <message id="templatesCreateButton">
        <source>templatesCreateButton</source>
        <translation>Create</translation>
    </message>
    <message id="templatesFieldIsActive">
        <source>templatesFieldIsActive</source>
        <translation>Template is active</translation>
    </message>
    <message id="templatesNewTitle">
        <source>templatesNewTitle</source>
        <translation>New Template</translation>
    </message>
    <message id="templatesPartsCount">
        <source>templatesPartsCount</source>
        <translation>%1 part(s)</translation>
    </message>
    <message id="templatesStatActive">
        <source>templatesStatActive</source>
        <translation>Active</translation>
    </message>
    <message id="templatesStatTotal">
        <source>templatesStatTotal</source>
        <translation>Total</translation>
    </message>
    <message id="templatesStatusActive">
        <source>templatesStatusActive</source>
        <translation>Active</translation>
    </message>
    <message id="channelsBodyLabel">
        <source>channelsBodyLabel</source>
        <translation>Message body</translation>
    </message>
    <message id="channelsSendButton">
        <source>channelsSendButton</source>
        <translation>Send</translation>
    </message>
    <message id="channelsSettingsSave">
        <source>channelsSettingsSave</source>
        <translation>Save</translation>
    </message>
    <message id="cardBalanceTitle">
        <source>cardBalanceTitle</source>
        <translation>Available Balance</translation>
    </message>
    <message id="cardFailedCountHint">
        <source>cardFailedCountHint</source>
        <translation>This month</translation>
    </message>
    <message id="cardFailedCountUnit">
        <source>cardFailedCountUnit</source>
        <translation>messages</translation>
    </message>
    <message id="reportsStatusExpired">
        <source>reportsStatusExpired</source>
        <translation>Expired</translation>
    </message>
    <message id="reportsStatusFailed">
        <source>reportsStatusFailed</source>
        <translation>Failed</translation>
    </message>
    <message id="reportsStatusSending">
        <source>reportsStatusSending</source>
        <translation>Sending</translation>
    </message>
    <message id="reportsStatusSent">
        <source>reportsStatusSent</source>
        <translation>Sent</translation>
    </message>
    <message id="balanceFilterAll">
        <source>balanceFilterAll</source>
        <translation>All</translation>
    </message>
    <message id="paymentsFieldAdres">
        <source>paymentsFieldAdres</source>
        <translation>Address</translation>
    </message>
    <message id="paymentsPaidClose">
        <source>paymentsPaidClose</source>
        <translation>OK</translation>
    </message>
    <message id="paymentsStatusCancelled">
        <source>paymentsStatusCancelled</source>
        <translation>CANCELLED</translation>
    </message>
    <message id="resellerActionCreate">
        <source>resellerActionCreate</source>
        <translation>Create</translation>
    </message>
    <message id="resellerChildBalanceLabel">
        <source>resellerChildBalanceLabel</source>
        <translation>Balance</translation>
    </message>
    <message id="settingsAlertSave">
        <source>settingsAlertSave</source>
        <translation>Save Settings</translation>
    </message>
    <message id="settingsProfileEmail">
        <source>settingsProfileEmail</source>
        <translation>Email</translation>
    </message>
    <message id="settingsProfileSave">
        <source>settingsProfileSave</source>
        <translation>Save Profile</translation>
    </message>
    <message id="settingsTabPassword">
        <source>settingsTabPassword</source>
        <translation>Password</translation>
    </message>
    <message id="auditActionContactDeleted">
        <source>auditActionContactDeleted</source>
        <translation>Contact deleted</translation>
    </message>
    <message id="auditActionScheduledMessageCancelled">
        <source>auditActionScheduledMessageCancelled</source>
        <translation>Scheduled message cancelled</translation>
    </message>
    <message id="auditActionTemplateDeleted">
        <source>auditActionTemplateDeleted</source>
        <translation>Template deleted</translation>
    </message>
    <message id="auditFilterClear">
        <source>auditFilterClear</source>
        <translation>Clear filters</translation>
    </message>
    <message id="commonBack">
        <source>commonBack</source>
        <translation>Back</translation>
    </message>
    <message id="commonFieldTooLong">
        <source>commonFieldTooLong</source>
        <translation>At most %1 characters.</translation>
    </message>
    <message id="commonFieldNamed">
        <source>commonFieldNamed</source>
        <translation>%1: %2</translation>
    </message>
    <message id="commonMenu">
        <source>commonMenu</source>
        <translation>Menu</translation>
    </message>
    <message id="appearanceMenu">
        <source>appearanceMenu</source>
        <translation>Appearance</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <translation>Follow the system</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <translation>Light</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <translation>Dark</translation>
    </message>
    <message id="sendSmsBalanceUnavailable">
        <source>sendSmsBalanceUnavailable</source>
        <translation>Your balance could not be loaded, so the cost cannot be checked.</translation>
    </message>
    <message id="sendSmsInvalidRecipients">
        <source>sendSmsInvalidRecipients</source>
        <translation>Entries that are not valid numbers (10 to 15 digits, optional +): %1 — %2</translation>
    </message>
    <message id="sendSmsConfirmLargeTitle">
        <source>sendSmsConfirmLargeTitle</source>
        <translation>Send this message?</translation>
    </message>
    <message id="sendSmsConfirmLargeBody">
        <source>sendSmsConfirmLargeBody</source>
        <translation>Recipients: %1
Parts per message: %2
Credits used: %3</translation>
    </message>
    <message id="sendSmsConfirmLargeAccept">
        <source>sendSmsConfirmLargeAccept</source>
        <translation>Send</translation>
    </message>
    <message id="bulkSummaryReading">
        <source>bulkSummaryReading</source>
        <translation>Reading the file…</translation>
    </message>
    <message id="bulkSummaryCountAfterUpload">
        <source>bulkSummaryCountAfterUpload</source>
        <translation>The number of recipients is counted when the file is uploaded.</translation>
    </message>
    <message id="bulkSummaryUnreadable">
        <source>bulkSummaryUnreadable</source>
        <translation>The file could not be read here (%1). The service checks it when it is uploaded.</translation>
    </message>
    <message id="bulkSummaryDuplicates">
        <source>bulkSummaryDuplicates</source>
        <translation>Duplicates removed: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryInvalid">
        <source>bulkSummaryInvalid</source>
        <translation>Invalid entries removed: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryCredits">
        <source>bulkSummaryCredits</source>
        <translation>Credits needed: %3 (%1 part(s) per message × %2 recipient(s))</translation>
    </message>
    <message id="placeholdersUnfilledTitle">
        <source>placeholdersUnfilledTitle</source>
        <translation>Placeholders not filled in</translation>
    </message>
    <message id="placeholdersUnfilledBody">
        <source>placeholdersUnfilledBody</source>
        <translation>The text still holds %1. Nothing fills them in: recipients would read them exactly as written.</translation>
    </message>
    <message id="placeholdersSendAnyway">
        <source>placeholdersSendAnyway</source>
        <translation>Send anyway</translation>
    </message>
    <message id="placeholdersEditText">
        <source>placeholdersEditText</source>
        <translation>Edit the text</translation>
    </message>
    <message id="commonReload">
        <source>commonReload</source>
        <translation>Reload</translation>
    </message>
    <message id="sectionSwitcherTitle">
        <source>sectionSwitcherTitle</source>
        <translation>Go to section</translation>
    </message>
    <message id="sectionSwitcherPlaceholder">
        <source>sectionSwitcherPlaceholder</source>
        <translation>Type to filter, Enter to open</translation>
    </message>
    <message id="shortcutsTitle">
        <source>shortcutsTitle</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message id="shortcutSwitchSection">
        <source>shortcutSwitchSection</source>
        <translation>Go to a section</translation>
    </message>
    <message id="shortcutSend">
        <source>shortcutSend</source>
        <translation>Send or save the form</translation>
    </message>
    <message id="shortcutSearch">
        <source>shortcutSearch</source>
        <translation>Search in this section</translation>
    </message>
    <message id="shortcutReload">
        <source>shortcutReload</source>
        <translation>Reload this section</translation>
    </message>
    <message id="shortcutClose">
        <source>shortcutClose</source>
        <translation>Close the dialog, sheet or menu</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <translation>Go back from an opened page</translation>
    </message>
    <message id="shortcutNextField">
        <source>shortcutNextField</source>
        <translation>Next or previous field</translation>
    </message>
    <message id="shortcutHelp">
        <source>shortcutHelp</source>
        <translation>Show these shortcuts</translation>
    </message>
    <message id="activityOpen">
        <source>activityOpen</source>
        <translation>Open</translation>
    </message>
    <message id="activityStopped">
        <source>activityStopped</source>
        <translation>No longer followed</translation>
    </message>
    <message id="activityOpenCampaign">
        <source>activityOpenCampaign</source>
        <translation>Open campaign</translation>
    </message>
    <message id="activityCampaignUnnamed">
        <source>activityCampaignUnnamed</source>
        <translation>Campaign #%1</translation>
    </message>
    <message id="activityWaiting">
        <source>activityWaiting</source>
        <translation>Waiting</translation>
    </message>
    <message id="activityCampaignCounts">
        <source>activityCampaignCounts</source>
        <translation>%1 of %2 sent, %3 failed</translation>
    </message>
    <message id="activityCampaignEnded">
        <source>activityCampaignEnded</source>
        <translation>%1: %2 – %3 of %4 sent, %5 failed.</translation>
    </message>
    <message id="activityPaymentTitle">
        <source>activityPaymentTitle</source>
        <translation>Payment: %1</translation>
    </message>
    <message id="activityOpenPayments">
        <source>activityOpenPayments</source>
        <translation>Payment history</translation>
    </message>
    <message id="activityPaymentNoAnswer">
        <source>activityPaymentNoAnswer</source>
        <translation>No result yet – see the payment history.</translation>
    </message>
    <message id="activityPaymentNotPaidTitle">
        <source>activityPaymentNotPaidTitle</source>
        <translation>Payment not completed</translation>
    </message>
    <message id="activityExporting">
        <source>activityExporting</source>
        <translation>Exporting…</translation>
    </message>
    <message id="activityExportRows">
        <source>activityExportRows</source>
        <translation>Rows written: %1</translation>
    </message>
    <message id="activityOpenFolder">
        <source>activityOpenFolder</source>
        <translation>Open folder</translation>
    </message>
    <message id="activityExportSaved">
        <source>activityExportSaved</source>
        <translation>Export saved</translation>
    </message>
    <message id="activityExportSavedBody">
        <source>activityExportSavedBody</source>
        <translation>%1 was saved (rows: %2).</translation>
    </message>
    <message id="activityExportFailed">
        <source>activityExportFailed</source>
        <translation>Export failed</translation>
    </message>
    <message id="activityExportMessagesTitle">
        <source>activityExportMessagesTitle</source>
        <translation>Message history export</translation>
    </message>
    <message id="activityExportReportTitle">
        <source>activityExportReportTitle</source>
        <translation>Report export</translation>
    </message>
    <message id="activityExportAuditTitle">
        <source>activityExportAuditTitle</source>
        <translation>Audit log export</translation>
    </message>
    <message id="activityUploaded">
        <source>activityUploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message id="activityUploadFailed">
        <source>activityUploadFailed</source>
        <translation>Upload failed</translation>
    </message>
    <message id="activityUploadFailedBody">
        <source>activityUploadFailedBody</source>
        <translation>The campaign %1 was not created: %2</translation>
    </message>
    <message id="activitiesStillRunning" numerus="yes">
        <source>activitiesStillRunning</source>
        <translation>
            <numerusform>%n activity is still running.</numerusform>
            <numerusform>%n activities are still running.</numerusform>
        </translation>
    </message>
    <message id="activityPanelTitle">
        <source>activityPanelTitle</source>
        <translation>Activities</translation>
    </message>
    <message id="activityButtonRunning" numerus="yes">
        <source>activityButtonRunning</source>
        <translation>
            <numerusform>Activities: %n running</numerusform>
            <numerusform>Activities: %n running</numerusform>
        </translation>
    </message>
    <message id="activityPanelEmpty">
        <source>activityPanelEmpty</source>
        <translation>No activities in this session.</translation>
    </message>
    <message id="activityCancel">
        <source>activityCancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="activityStartedAt">
        <source>activityStartedAt</source>
        <translation>Started: %1</translation>
    </message>
    <message id="activityFinishedAt">
        <source>activityFinishedAt</source>
        <translation>Ended: %1</translation>
    </message>
    <message id="shortcutActivities">
        <source>shortcutActivities</source>
        <translation>Show or hide the activities</translation>
    </message>
    <message id="quitConfirmTitle">
        <source>quitConfirmTitle</source>
        <translation>Quit Kalvento?</translation>
    </message>
    <message id="quitConfirmYes">
        <source>quitConfirmYes</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
