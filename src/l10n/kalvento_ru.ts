<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>We couldn't reach the server. Please check your internet connection and try again.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>The server didn't respond in time. Please try again in a moment.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>You don't have permission for this action.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>The record you're looking for couldn't be found. It may have been deleted or moved.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Please check the form fields.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Too many requests in a short time. Please wait a moment and try again.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Too many requests in a short time. Please try again in %1 seconds.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>The system is undergoing brief maintenance. Please try again in a few minutes.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Something unexpected happened. Please try again shortly; if the problem persists, contact our support team.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>We received an unexpected response. Please try again.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Support code: %1</translation>
    </message>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Your account is still awaiting administrator approval. We will let you know by email once it is approved.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Your account is currently unavailable. Please contact our support team for details.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Your session has expired. For your security, please sign in again.</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Something went wrong</translation>
    </message>
</context>
</TS>
