<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>Sunucuya ulaşılamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>Sunucu zamanında yanıt vermedi. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>Bu işlem için yetkiniz yok.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>Aradığınız kayıt bulunamadı. Silinmiş veya taşınmış olabilir.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Lütfen form alanlarını kontrol edin.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Kısa sürede çok sayıda istek gönderildi. Lütfen biraz bekleyip tekrar deneyin.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Kısa sürede çok sayıda istek gönderildi. Lütfen %1 saniye sonra yeniden deneyin.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>Sistem kısa bir bakımda. Lütfen birkaç dakika sonra tekrar deneyin.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Beklenmeyen bir sorun oluştu. Lütfen kısa süre sonra tekrar deneyin; sorun devam ederse destek ekibimizle iletişime geçin.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>Beklenmeyen bir yanıt alındı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Destek kodu: %1</translation>
    </message>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Hesabınız henüz yönetici onayı bekliyor. Onaylandığında size e-posta ile haber vereceğiz.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Hesabınız şu anda kullanılamıyor. Ayrıntılar için lütfen destek ekibimizle iletişime geçin.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Oturumunuzun süresi doldu. Güvenliğiniz için lütfen yeniden giriş yapın.</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Bir hata oluştu</translation>
    </message>
</context>
</TS>
