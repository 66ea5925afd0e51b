<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Hesabınız henüz yönetici onayı bekliyor. Onaylandığında size e-posta ile haber vereceğiz.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Hesabınız şu anda kullanılamıyor. Ayrıntılar için lütfen destek ekibimizle iletişime geçin.</translation>
    </message>
    <message id="actionAddContact">
        <source>actionAddContact</source>
        <translation>Kişi Ekle</translation>
    </message>
    <message id="actionSendSms">
        <source>actionSendSms</source>
        <translation>Yeni SMS</translation>
    </message>
    <message id="actionViewReports">
        <source>actionViewReports</source>
        <translation>Raporları Gör</translation>
    </message>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>Sunucuya ulaşılamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>Bu işlem için yetkiniz yok.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>Sistem kısa bir bakımda. Lütfen birkaç dakika sonra tekrar deneyin.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>Aradığınız kayıt bulunamadı. Silinmiş veya taşınmış olabilir.</translation>
    </message>
    <message id="apiErrorSendInterrupted">
        <source>apiErrorSendInterrupted</source>
        <translation>İsteğiniz gönderildikten sonra bağlantı koptu. İşlem gerçekleşmiş olabilir: tekrar denemeden önce geçmişi kontrol edin.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Beklenmeyen bir sorun oluştu. Lütfen kısa süre sonra tekrar deneyin; sorun devam ederse destek ekibimizle iletişime geçin.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Destek kodu: %1</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>Sunucu zamanında yanıt vermedi. Lütfen biraz sonra tekrar deneyin.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Kısa sürede çok sayıda istek gönderildi. Lütfen biraz bekleyip tekrar deneyin.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Kısa sürede çok sayıda istek gönderildi. Lütfen %1 saniye sonra yeniden deneyin.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>Beklenmeyen bir yanıt alındı. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Lütfen form alanlarını kontrol edin.</translation>
    </message>
    <message id="appTagline">
        <source>appTagline</source>
        <translation>Toplu SMS gönderim platformu</translation>
    </message>
    <message id="auditAction2faDisabled">
        <source>auditAction2faDisabled</source>
        <translation>İki adımlı doğrulama kapatıldı</translation>
    </message>
    <message id="auditAction2faEnabled">
        <source>auditAction2faEnabled</source>
        <translation>İki adımlı doğrulama açıldı</translation>
    </message>
    <message id="auditActionContactCreated">
        <source>auditActionContactCreated</source>
        <translation>Kişi oluşturuldu</translation>
    </message>
    <message id="auditActionContactUpdated">
        <source>auditActionContactUpdated</source>
        <translation>Kişi güncellendi</translation>
    </message>
    <message id="auditActionKvkkConsent">
        <source>auditActionKvkkConsent</source>
        <translation>KVKK onayı verildi</translation>
    </message>
    <message id="auditActionKvkkRevoked">
        <source>auditActionKvkkRevoked</source>
        <translation>KVKK onayı geri alındı</translation>
    </message>
    <message id="auditActionLogin">
        <source>auditActionLogin</source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message id="auditActionLogout">
        <source>auditActionLogout</source>
        <translation>Çıkış yapıldı</translation>
    </message>
    <message id="auditActionExportDownloaded">
        <source>auditActionExportDownloaded</source>
        <translation>Dışa aktarım indirildi</translation>
    </message>
    <message id="auditActionScheduledCancelled">
        <source>auditActionScheduledCancelled</source>
        <translation>Zamanlanmış mesaj iptal edildi</translation>
    </message>
    <message id="auditActionSmsCancelled">
        <source>auditActionSmsCancelled</source>
        <translation>SMS iptal edildi</translation>
    </message>
    <message id="auditActionSmsSent">
        <source>auditActionSmsSent</source>
        <translation>SMS gönderildi</translation>
    </message>
    <message id="auditActionTemplateCreated">
        <source>auditActionTemplateCreated</source>
        <translation>Şablon oluşturuldu</translation>
    </message>
    <message id="auditActionTemplateUpdated">
        <source>auditActionTemplateUpdated</source>
        <translation>Şablon güncellendi</translation>
    </message>
    <message id="auditActionTenantSwitcherActingAs">
        <source>auditActionTenantSwitcherActingAs</source>
        <translation>Başka bir hesap adına işlem</translation>
    </message>
    <message id="auditActionTokenCreated">
        <source>auditActionTokenCreated</source>
        <translation>API anahtarı oluşturuldu</translation>
    </message>
    <message id="auditActionTokenRevoked">
        <source>auditActionTokenRevoked</source>
        <translation>API anahtarı iptal edildi</translation>
    </message>
    <message id="auditActionUserInvited">
        <source>auditActionUserInvited</source>
        <translation>Kullanıcı davet edildi</translation>
    </message>
    <message id="auditActionUserRemoved">
        <source>auditActionUserRemoved</source>
        <translation>Kullanıcı kaldırıldı</translation>
    </message>
    <message id="auditActionWebhookUpdated">
        <source>auditActionWebhookUpdated</source>
        <translation>Webhook ayarları güncellendi</translation>
    </message>
    <message id="auditDetailDate">
        <source>auditDetailDate</source>
        <translation>Tarih</translation>
    </message>
    <message id="auditDetailEntityId">
        <source>auditDetailEntityId</source>
        <translation>Kayıt ID</translation>
    </message>
    <message id="auditDetailEntityType">
        <source>auditDetailEntityType</source>
        <translation>Kayıt türü</translation>
    </message>
    <message id="auditDetailIp">
        <source>auditDetailIp</source>
        <translation>IP adresi</translation>
    </message>
    <message id="auditDetailPayload">
        <source>auditDetailPayload</source>
        <translation>Veri (JSON)</translation>
    </message>
    <message id="auditDetailUser">
        <source>auditDetailUser</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="auditEmpty">
        <source>auditEmpty</source>
        <translation>Henüz denetim kaydı yok</translation>
    </message>
    <message id="auditExportDone">
        <source>auditExportDone</source>
        <translation>%1 olay dışa aktarıldı</translation>
    </message>
    <message id="auditExportEvent">
        <source>auditExportEvent</source>
        <translation>Olay</translation>
    </message>
    <message id="auditExportEventType">
        <source>auditExportEventType</source>
        <translation>Olay türü</translation>
    </message>
    <message id="auditExportProgress">
        <source>auditExportProgress</source>
        <translation>Dışa aktarılıyor… %1 / %2 olay</translation>
    </message>
    <message id="auditFilterAction">
        <source>auditFilterAction</source>
        <translation>Olay</translation>
    </message>
    <message id="auditFilterAllActions">
        <source>auditFilterAllActions</source>
        <translation>Tüm olaylar</translation>
    </message>
    <message id="auditFilterAnyDate">
        <source>auditFilterAnyDate</source>
        <translation>seçilmedi</translation>
    </message>
    <message id="auditFilterFrom">
        <source>auditFilterFrom</source>
        <translation>Baş</translation>
    </message>
    <message id="auditFilterTo">
        <source>auditFilterTo</source>
        <translation>Bit</translation>
    </message>
    <message id="auditKvkkBanner">
        <source>auditKvkkBanner</source>
        <translation>KVKK: IP ve hassas alanlar kısmen maskelenmiştir. Tam görüntüleme yetkiniz yok.</translation>
    </message>
    <message id="auditTotalEvents">
        <source>auditTotalEvents</source>
        <translation>Toplam %1 olay</translation>
    </message>
    <message id="auditUserSystem">
        <source>auditUserSystem</source>
        <translation>Sistem</translation>
    </message>
    <message id="authBackToLogin">
        <source>authBackToLogin</source>
        <translation>Girişe dön</translation>
    </message>
    <message id="authWaitSeconds">
        <source>authWaitSeconds</source>
        <translation>Lütfen bekleyin (%1 sn)</translation>
    </message>
    <message id="balanceCardAvailableHint">
        <source>balanceCardAvailableHint</source>
        <translation>Mevcut - Rezerve</translation>
    </message>
    <message id="balanceCardAvailableTitle">
        <source>balanceCardAvailableTitle</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message id="balanceCardCurrentTitle">
        <source>balanceCardCurrentTitle</source>
        <translation>Mevcut Bakiye</translation>
    </message>
    <message id="balanceCardLifetimeHint">
        <source>balanceCardLifetimeHint</source>
        <translation>Tüm yüklemeler + iadeler</translation>
    </message>
    <message id="balanceCardLifetimeTitle">
        <source>balanceCardLifetimeTitle</source>
        <translation>Toplam Yükleme</translation>
    </message>
    <message id="balanceCardReservedHint">
        <source>balanceCardReservedHint</source>
        <translation>Bekleyen gönderimler</translation>
    </message>
    <message id="balanceCardReservedTitle">
        <source>balanceCardReservedTitle</source>
        <translation>Rezerve</translation>
    </message>
    <message id="balanceHistoryEmpty">
        <source>balanceHistoryEmpty</source>
        <translation>Henüz bakiye hareketi yok</translation>
    </message>
    <message id="balanceHistoryLoadMore">
        <source>balanceHistoryLoadMore</source>
        <translation>Daha fazla yükle</translation>
    </message>
    <message id="balanceHistoryTitle">
        <source>balanceHistoryTitle</source>
        <translation>Hareket Geçmişi</translation>
    </message>
    <message id="balanceReasonAdjustment">
        <source>balanceReasonAdjustment</source>
        <translation>Düzeltme</translation>
    </message>
    <message id="balanceReasonExpiry">
        <source>balanceReasonExpiry</source>
        <translation>Süre dolumu</translation>
    </message>
    <message id="balanceReasonRefund">
        <source>balanceReasonRefund</source>
        <translation>İade</translation>
    </message>
    <message id="balanceReasonRelease">
        <source>balanceReasonRelease</source>
        <translation>Serbest bırakma</translation>
    </message>
    <message id="balanceReasonReserve">
        <source>balanceReasonReserve</source>
        <translation>Rezervasyon</translation>
    </message>
    <message id="balanceReasonSend">
        <source>balanceReasonSend</source>
        <translation>Gönderim</translation>
    </message>
    <message id="balanceReasonTopup">
        <source>balanceReasonTopup</source>
        <translation>Yükleme</translation>
    </message>
    <message id="balanceRowBalanceAfter">
        <source>balanceRowBalanceAfter</source>
        <translation>Yeni bakiye</translation>
    </message>
    <message id="birthdaysActiveHelp">
        <source>birthdaysActiveHelp</source>
        <translation>Sistem bu ayarı her sabah kontrol eder; pasifse SMS gönderilmez.</translation>
    </message>
    <message id="birthdaysActiveSwitch">
        <source>birthdaysActiveSwitch</source>
        <translation>Etkin</translation>
    </message>
    <message id="birthdaysCustomBody">
        <source>birthdaysCustomBody</source>
        <translation>Özel Metin</translation>
    </message>
    <message id="birthdaysCustomBodyHint">
        <source>birthdaysCustomBodyHint</source>
        <translation>Doğum gününüz kutlu olsun! (Örnek metin)</translation>
    </message>
    <message id="birthdaysEditSettings">
        <source>birthdaysEditSettings</source>
        <translation>Ayarları Düzenle</translation>
    </message>
    <message id="birthdaysFormTitle">
        <source>birthdaysFormTitle</source>
        <translation>Doğum Günü Hatırlatması</translation>
    </message>
    <message id="birthdaysInactive">
        <source>birthdaysInactive</source>
        <translation>Pasif</translation>
    </message>
    <message id="birthdaysLastRun">
        <source>birthdaysLastRun</source>
        <translation>Son Çalışma</translation>
    </message>
    <message id="birthdaysNoSender">
        <source>birthdaysNoSender</source>
        <translation>Varsayılan göndericiyi kullan</translation>
    </message>
    <message id="birthdaysNoSetting">
        <source>birthdaysNoSetting</source>
        <translation>Henüz ayar yok. Başlamak için aşağıdaki düğmeye dokunun.</translation>
    </message>
    <message id="birthdaysNoTemplate">
        <source>birthdaysNoTemplate</source>
        <translation>Şablon yok</translation>
    </message>
    <message id="birthdaysPickTime">
        <source>birthdaysPickTime</source>
        <translation>Seç</translation>
    </message>
    <message id="birthdaysSendTime">
        <source>birthdaysSendTime</source>
        <translation>Gönderim Saati</translation>
    </message>
    <message id="birthdaysSender">
        <source>birthdaysSender</source>
        <translation>Gönderici Adı</translation>
    </message>
    <message id="birthdaysSettingTitle">
        <source>birthdaysSettingTitle</source>
        <translation>Geçerli Ayar</translation>
    </message>
    <message id="birthdaysStatus">
        <source>birthdaysStatus</source>
        <translation>Durum</translation>
    </message>
    <message id="birthdaysTemplate">
        <source>birthdaysTemplate</source>
        <translation>Şablon</translation>
    </message>
    <message id="birthdaysTimeHelp">
        <source>birthdaysTimeHelp</source>
        <translation>Yasal aralık: 07:00 - 12:00.</translation>
    </message>
    <message id="birthdaysTimeRangeError">
        <source>birthdaysTimeRangeError</source>
        <translation>Saat 07:00 ile 12:00 arasında olmalıdır.</translation>
    </message>
    <message id="birthdaysTodayEmpty">
        <source>birthdaysTodayEmpty</source>
        <translation>Bugün doğum günü olan kişi yok.</translation>
    </message>
    <message id="birthdaysTodayTitle">
        <source>birthdaysTodayTitle</source>
        <translation>Bugün Doğum Günü Olanlar (%1)</translation>
    </message>
    <message id="birthdaysUpcomingEmpty">
        <source>birthdaysUpcomingEmpty</source>
        <translation>Önümüzdeki 30 günde doğum günü yok.</translation>
    </message>
    <message id="birthdaysUpcomingTitle">
        <source>birthdaysUpcomingTitle</source>
        <translation>Önümüzdeki 30 Gün</translation>
    </message>
    <message id="birthdaysXorExclusive">
        <source>birthdaysXorExclusive</source>
        <translation>Şablon ve özel metin birlikte verilemez.</translation>
    </message>
    <message id="birthdaysXorHelp">
        <source>birthdaysXorHelp</source>
        <translation>YA bir şablon YA DA özel bir metin seçin.</translation>
    </message>
    <message id="birthdaysXorRequired">
        <source>birthdaysXorRequired</source>
        <translation>Bir şablon ya da özel metin girin.</translation>
    </message>
    <message id="bulkCancelConfirmBody">
        <source>bulkCancelConfirmBody</source>
        <translation>Kuyrukta bekleyen mesajlar gönderilmeyecek. Rezerve edilen bakiye iade edilir.</translation>
    </message>
    <message id="bulkCancelConfirmTitle">
        <source>bulkCancelConfirmTitle</source>
        <translation>Bu kampanya iptal edilsin mi?</translation>
    </message>
    <message id="bulkCancelSuccess">
        <source>bulkCancelSuccess</source>
        <translation>Kampanya iptal edildi.</translation>
    </message>
    <message id="bulkCharCount">
        <source>bulkCharCount</source>
        <translation>%1 karakter - %2 parça (%3)</translation>
    </message>
    <message id="bulkCreateError">
        <source>bulkCreateError</source>
        <translation>Kampanya oluşturulamadı.</translation>
    </message>
    <message id="bulkCreated">
        <source>bulkCreated</source>
        <translation>Kampanya oluşturuldu. İlerlemeyi Detay sekmesinden izleyebilirsiniz.</translation>
    </message>
    <message id="bulkDetailBodyLabel">
        <source>bulkDetailBodyLabel</source>
        <translation>Mesaj</translation>
    </message>
    <message id="bulkDetailEmpty">
        <source>bulkDetailEmpty</source>
        <translation>Kampanyalar sekmesinden bir kampanya seçin.</translation>
    </message>
    <message id="bulkDetailErrorLabel">
        <source>bulkDetailErrorLabel</source>
        <translation>Hata</translation>
    </message>
    <message id="bulkDetailFailedLabel">
        <source>bulkDetailFailedLabel</source>
        <translation>Başarısız</translation>
    </message>
    <message id="bulkDetailFinishedAt">
        <source>bulkDetailFinishedAt</source>
        <translation>Bitiş</translation>
    </message>
    <message id="bulkDetailOriginatorLabel">
        <source>bulkDetailOriginatorLabel</source>
        <translation>Gönderici</translation>
    </message>
    <message id="bulkDetailPollingHint">
        <source>bulkDetailPollingHint</source>
        <translation>Aktif kampanyalar 3 saniyede bir yenilenir.</translation>
    </message>
    <message id="bulkDetailProgressLabel">
        <source>bulkDetailProgressLabel</source>
        <translation>İlerleme</translation>
    </message>
    <message id="bulkDetailRecipientsLabel">
        <source>bulkDetailRecipientsLabel</source>
        <translation>Toplam Alıcı</translation>
    </message>
    <message id="bulkDetailScheduledAt">
        <source>bulkDetailScheduledAt</source>
        <translation>Planlanan gönderim</translation>
    </message>
    <message id="bulkDetailSentLabel">
        <source>bulkDetailSentLabel</source>
        <translation>Gönderilen</translation>
    </message>
    <message id="bulkDetailStartedAt">
        <source>bulkDetailStartedAt</source>
        <translation>Başlangıç</translation>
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
        <translation>Mesaj metni boş olamaz.</translation>
    </message>
    <message id="bulkFormBodyHint">
        <source>bulkFormBodyHint</source>
        <translation>Yasal bildirim yer tutucusu otomatik olarak işlenir.</translation>
    </message>
    <message id="bulkFormFileHint">
        <source>bulkFormFileHint</source>
        <translation>CSV, TXT, XLSX, XLS - en fazla 10 MB.</translation>
    </message>
    <message id="bulkFormFilePicked">
        <source>bulkFormFilePicked</source>
        <translation>Seçili dosya: %1</translation>
    </message>
    <message id="bulkFormFileRequired">
        <source>bulkFormFileRequired</source>
        <translation>Dosya seçilmedi.</translation>
    </message>
    <message id="bulkFormManualError">
        <source>bulkFormManualError</source>
        <translation>En az bir numara girin.</translation>
    </message>
    <message id="bulkFormManualHint">
        <source>bulkFormManualHint</source>
        <translation>Her satıra bir tane: 5xxxxxxxxx[,Ad]</translation>
    </message>
    <message id="bulkFormManualLabel">
        <source>bulkFormManualLabel</source>
        <translation>Numaralar</translation>
    </message>
    <message id="bulkFormNameError">
        <source>bulkFormNameError</source>
        <translation>Kampanya adı en az 3 karakter olmalıdır.</translation>
    </message>
    <message id="bulkFormNameHint">
        <source>bulkFormNameHint</source>
        <translation>Örnek: Mayıs kampanyası - 5000 alıcı</translation>
    </message>
    <message id="bulkFormOriginatorHint">
        <source>bulkFormOriginatorHint</source>
        <translation>BTK onaylı başlık (boş = varsayılan).</translation>
    </message>
    <message id="bulkFormPickFile">
        <source>bulkFormPickFile</source>
        <translation>Dosya seç</translation>
    </message>
    <message id="bulkFormSourceFile">
        <source>bulkFormSourceFile</source>
        <translation>Dosya (CSV/TXT/XLSX)</translation>
    </message>
    <message id="bulkFormSourceLabel">
        <source>bulkFormSourceLabel</source>
        <translation>Alıcı kaynağı</translation>
    </message>
    <message id="bulkFormSourceManual">
        <source>bulkFormSourceManual</source>
        <translation>Elle girilen liste</translation>
    </message>
    <message id="bulkLegalAdd">
        <source>bulkLegalAdd</source>
        <translation>Yasal bildirim ekle</translation>
    </message>
    <message id="bulkListEmpty">
        <source>bulkListEmpty</source>
        <translation>Henüz toplu kampanya yok.</translation>
    </message>
    <message id="bulkListEmptyHint">
        <source>bulkListEmptyHint</source>
        <translation>İlk gönderiminizi oluşturmak için Yeni Kampanya sekmesini açın.</translation>
    </message>
    <message id="bulkListStatCompleted">
        <source>bulkListStatCompleted</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="bulkListStatPartial">
        <source>bulkListStatPartial</source>
        <translation>Kısmi</translation>
    </message>
    <message id="bulkListStatProcessing">
        <source>bulkListStatProcessing</source>
        <translation>İşleniyor</translation>
    </message>
    <message id="bulkNotifyFinishedBody">
        <source>bulkNotifyFinishedBody</source>
        <translation>%1 kampanyası sona erdi (%2).</translation>
    </message>
    <message id="bulkNotifyFinishedTitle">
        <source>bulkNotifyFinishedTitle</source>
        <translation>Kampanya sona erdi</translation>
    </message>
    <message id="bulkRowCreatedAt">
        <source>bulkRowCreatedAt</source>
        <translation>Oluşturma: %1</translation>
    </message>
    <message id="bulkRowProgress">
        <source>bulkRowProgress</source>
        <translation>%1 gönderildi - %%2</translation>
    </message>
    <message id="bulkRowRecipients">
        <source>bulkRowRecipients</source>
        <translation>%1 alıcı</translation>
    </message>
    <message id="bulkRowScheduledAt">
        <source>bulkRowScheduledAt</source>
        <translation>Planlanan gönderim: %1</translation>
    </message>
    <message id="bulkSubmit">
        <source>bulkSubmit</source>
        <translation>Kampanya Oluştur</translation>
    </message>
    <message id="bulkSubmitting">
        <source>bulkSubmitting</source>
        <translation>Oluşturuluyor...</translation>
    </message>
    <message id="bulkTabDetail">
        <source>bulkTabDetail</source>
        <translation>Detay</translation>
    </message>
    <message id="bulkTabList">
        <source>bulkTabList</source>
        <translation>Kampanyalar</translation>
    </message>
    <message id="bulkFormFileFilter">
        <source>bulkFormFileFilter</source>
        <translation>Alıcı listeleri</translation>
    </message>
    <message id="bulkUploadAwaitingAnswer">
        <source>bulkUploadAwaitingAnswer</source>
        <translation>Yanıt bekleniyor...</translation>
    </message>
    <message id="bulkUploadProgress">
        <source>bulkUploadProgress</source>
        <translation>Yükleniyor: %%1</translation>
    </message>
    <message id="campaignsChannelHelp">
        <source>campaignsChannelHelp</source>
        <translation>BTK gönderici adı kontrolü atlanır; kanalın kendi kredisi kullanılır.</translation>
    </message>
    <message id="campaignsContentCustom">
        <source>campaignsContentCustom</source>
        <translation>Özel metin</translation>
    </message>
    <message id="campaignsCustomBodyLabel">
        <source>campaignsCustomBodyLabel</source>
        <translation>Metin: %1</translation>
    </message>
    <message id="campaignsDeleteBody">
        <source>campaignsDeleteBody</source>
        <translation>'%1' kampanyası silinecek.</translation>
    </message>
    <message id="campaignsDeleteSuccess">
        <source>campaignsDeleteSuccess</source>
        <translation>Kampanya silindi.</translation>
    </message>
    <message id="campaignsDeleteTitle">
        <source>campaignsDeleteTitle</source>
        <translation>Kampanya silinsin mi?</translation>
    </message>
    <message id="campaignsDoctorLabel">
        <source>campaignsDoctorLabel</source>
        <translation>Doktor: %1</translation>
    </message>
    <message id="campaignsEmpty">
        <source>campaignsEmpty</source>
        <translation>Henüz kampanya yok</translation>
    </message>
    <message id="campaignsEmptyHint">
        <source>campaignsEmptyHint</source>
        <translation>Doktorlarınız için periyodik SMS kampanyaları tanımlayın.</translation>
    </message>
    <message id="campaignsErrorNoBody">
        <source>campaignsErrorNoBody</source>
        <translation>Mesaj metnini girin.</translation>
    </message>
    <message id="campaignsErrorNoDays">
        <source>campaignsErrorNoDays</source>
        <translation>En az bir gün seçin.</translation>
    </message>
    <message id="campaignsErrorNoDoctor">
        <source>campaignsErrorNoDoctor</source>
        <translation>Bir doktor seçin.</translation>
    </message>
    <message id="campaignsErrorNoTemplate">
        <source>campaignsErrorNoTemplate</source>
        <translation>Bir şablon seçin.</translation>
    </message>
    <message id="campaignsFieldChannel">
        <source>campaignsFieldChannel</source>
        <translation>Gönderim Kanalı</translation>
    </message>
    <message id="campaignsFieldDayOfMonth">
        <source>campaignsFieldDayOfMonth</source>
        <translation>Ayın günü</translation>
    </message>
    <message id="campaignsFieldDoctor">
        <source>campaignsFieldDoctor</source>
        <translation>Doktor</translation>
    </message>
    <message id="campaignsFieldName">
        <source>campaignsFieldName</source>
        <translation>Kampanya adı</translation>
    </message>
    <message id="campaignsFieldScheduleTime">
        <source>campaignsFieldScheduleTime</source>
        <translation>Gönderim Saati</translation>
    </message>
    <message id="campaignsFieldScheduleType">
        <source>campaignsFieldScheduleType</source>
        <translation>Sıklık</translation>
    </message>
    <message id="campaignsFieldSenderId">
        <source>campaignsFieldSenderId</source>
        <translation>Gönderici Adı</translation>
    </message>
    <message id="campaignsFormEditTitle">
        <source>campaignsFormEditTitle</source>
        <translation>Kampanyayı Düzenle</translation>
    </message>
    <message id="campaignsLastRunLabel">
        <source>campaignsLastRunLabel</source>
        <translation>Son: %1</translation>
    </message>
    <message id="campaignsNew">
        <source>campaignsNew</source>
        <translation>Yeni Kampanya</translation>
    </message>
    <message id="campaignsNextRunLabel">
        <source>campaignsNextRunLabel</source>
        <translation>Sonraki: %1</translation>
    </message>
    <message id="campaignsNoDoctors">
        <source>campaignsNoDoctors</source>
        <translation>Önce en az 1 doktor ekleyin.</translation>
    </message>
    <message id="campaignsScheduleDaily">
        <source>campaignsScheduleDaily</source>
        <translation>Her gün %1</translation>
    </message>
    <message id="campaignsScheduleMonthly">
        <source>campaignsScheduleMonthly</source>
        <translation>Her ayın %1. günü %2</translation>
    </message>
    <message id="campaignsScheduleOnce">
        <source>campaignsScheduleOnce</source>
        <translation>Bir kez %1</translation>
    </message>
    <message id="campaignsScheduleTypeDaily">
        <source>campaignsScheduleTypeDaily</source>
        <translation>Günlük</translation>
    </message>
    <message id="campaignsScheduleTypeMonthly">
        <source>campaignsScheduleTypeMonthly</source>
        <translation>Aylık</translation>
    </message>
    <message id="campaignsScheduleTypeOnce">
        <source>campaignsScheduleTypeOnce</source>
        <translation>Bir kez</translation>
    </message>
    <message id="campaignsScheduleTypeWeekly">
        <source>campaignsScheduleTypeWeekly</source>
        <translation>Haftalık</translation>
    </message>
    <message id="campaignsScheduleWeekly">
        <source>campaignsScheduleWeekly</source>
        <translation>%1 %2</translation>
    </message>
    <message id="campaignsSectionContent">
        <source>campaignsSectionContent</source>
        <translation>Mesaj içeriği</translation>
    </message>
    <message id="campaignsSectionSchedule">
        <source>campaignsSectionSchedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message id="campaignsSenderIdDefault">
        <source>campaignsSenderIdDefault</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="campaignsSenderIdHint">
        <source>campaignsSenderIdHint</source>
        <translation>BTK onaylı başlık (isteğe bağlı).</translation>
    </message>
    <message id="campaignsTemplateLabel">
        <source>campaignsTemplateLabel</source>
        <translation>Şablon: %1</translation>
    </message>
    <message id="cardActiveContactsTitle">
        <source>cardActiveContactsTitle</source>
        <translation>Aktif Kişiler</translation>
    </message>
    <message id="cardActiveContactsUnit">
        <source>cardActiveContactsUnit</source>
        <translation>kişi</translation>
    </message>
    <message id="cardBalanceHint">
        <source>cardBalanceHint</source>
        <translation>Kalan kredi</translation>
    </message>
    <message id="cardBalanceUnit">
        <source>cardBalanceUnit</source>
        <translation>SMS</translation>
    </message>
    <message id="cardDeliveryRateHint">
        <source>cardDeliveryRateHint</source>
        <translation>Son 30 gün</translation>
    </message>
    <message id="cardDeliveryRateNoData">
        <source>cardDeliveryRateNoData</source>
        <translation>Yetersiz veri</translation>
    </message>
    <message id="cardDeliveryRateTitle">
        <source>cardDeliveryRateTitle</source>
        <translation>İletim Oranı</translation>
    </message>
    <message id="cardDeliveryRateUnit">
        <source>cardDeliveryRateUnit</source>
        <translation>%</translation>
    </message>
    <message id="cardFailedCountTitle">
        <source>cardFailedCountTitle</source>
        <translation>Başarısız</translation>
    </message>
    <message id="cardSentThisMonthTitle">
        <source>cardSentThisMonthTitle</source>
        <translation>Bu Ay Gönderilen</translation>
    </message>
    <message id="cardSentThisMonthUnit">
        <source>cardSentThisMonthUnit</source>
        <translation>mesaj</translation>
    </message>
    <message id="channelsBodyRequired">
        <source>channelsBodyRequired</source>
        <translation>Mesaj metni zorunludur.</translation>
    </message>
    <message id="channelsConfigured">
        <source>channelsConfigured</source>
        <translation>Yapılandırıldı</translation>
    </message>
    <message id="channelsCredits">
        <source>channelsCredits</source>
        <translation>Kredi</translation>
    </message>
    <message id="channelsDriver">
        <source>channelsDriver</source>
        <translation>Sürücü</translation>
    </message>
    <message id="channelsInfoUnavailable">
        <source>channelsInfoUnavailable</source>
        <translation>Kanal bilgileri şu anda alınamıyor.</translation>
    </message>
    <message id="channelsInsufficient">
        <source>channelsInsufficient</source>
        <translation>Yetersiz Kredi</translation>
    </message>
    <message id="channelsInteractiveButtonAdd">
        <source>channelsInteractiveButtonAdd</source>
        <translation>Buton Ekle</translation>
    </message>
    <message id="channelsInteractiveButtonId">
        <source>channelsInteractiveButtonId</source>
        <translation>Buton ID</translation>
    </message>
    <message id="channelsInteractiveButtonRequired">
        <source>channelsInteractiveButtonRequired</source>
        <translation>Buton ID ve başlığı zorunludur.</translation>
    </message>
    <message id="channelsInteractiveButtonTitle">
        <source>channelsInteractiveButtonTitle</source>
        <translation>Buton Başlığı</translation>
    </message>
    <message id="channelsInteractiveButtonsHelp">
        <source>channelsInteractiveButtonsHelp</source>
        <translation>Her buton için bir ID ve görünen başlık gerekir (en az 1, en fazla 3).</translation>
    </message>
    <message id="channelsInteractiveButtonsTitle">
        <source>channelsInteractiveButtonsTitle</source>
        <translation>Butonlar</translation>
    </message>
    <message id="channelsInteractiveFooter">
        <source>channelsInteractiveFooter</source>
        <translation>Alt Bilgi (İsteğe bağlı)</translation>
    </message>
    <message id="channelsInteractiveHeader">
        <source>channelsInteractiveHeader</source>
        <translation>Başlık (İsteğe bağlı)</translation>
    </message>
    <message id="channelsInteractiveListButtonText">
        <source>channelsInteractiveListButtonText</source>
        <translation>Liste Açma Butonu Metni</translation>
    </message>
    <message id="channelsInteractiveListButtonTextRequired">
        <source>channelsInteractiveListButtonTextRequired</source>
        <translation>Liste açma butonu metni zorunludur.</translation>
    </message>
    <message id="channelsInteractiveListHelp">
        <source>channelsInteractiveListHelp</source>
        <translation>En az 1 bölüm gerekir ve her bölümde en az 1 satır olmalıdır.</translation>
    </message>
    <message id="channelsInteractiveListTitle">
        <source>channelsInteractiveListTitle</source>
        <translation>Liste Bölümleri</translation>
    </message>
    <message id="channelsInteractiveRemove">
        <source>channelsInteractiveRemove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="channelsInteractiveRowAdd">
        <source>channelsInteractiveRowAdd</source>
        <translation>Seçenek Ekle</translation>
    </message>
    <message id="channelsInteractiveRowDescription">
        <source>channelsInteractiveRowDescription</source>
        <translation>Açıklama (İsteğe bağlı)</translation>
    </message>
    <message id="channelsInteractiveRowId">
        <source>channelsInteractiveRowId</source>
        <translation>Seçenek ID</translation>
    </message>
    <message id="channelsInteractiveRowRequired">
        <source>channelsInteractiveRowRequired</source>
        <translation>Seçenek ID ve başlığı zorunludur.</translation>
    </message>
    <message id="channelsInteractiveRowTitle">
        <source>channelsInteractiveRowTitle</source>
        <translation>Seçenek Başlığı</translation>
    </message>
    <message id="channelsInteractiveRowsTitle">
        <source>channelsInteractiveRowsTitle</source>
        <translation>Seçenekler</translation>
    </message>
    <message id="channelsInteractiveSectionAdd">
        <source>channelsInteractiveSectionAdd</source>
        <translation>Bölüm Ekle</translation>
    </message>
    <message id="channelsInteractiveSectionTitle">
        <source>channelsInteractiveSectionTitle</source>
        <translation>Bölüm Başlığı (İsteğe bağlı)</translation>
    </message>
    <message id="channelsInteractiveTypeButton">
        <source>channelsInteractiveTypeButton</source>
        <translation>Butonlar (1-3)</translation>
    </message>
    <message id="channelsInteractiveTypeList">
        <source>channelsInteractiveTypeList</source>
        <translation>Liste (Bölümler + Satırlar)</translation>
    </message>
    <message id="channelsInteractiveTypeTitle">
        <source>channelsInteractiveTypeTitle</source>
        <translation>Etkileşimli Tür</translation>
    </message>
    <message id="channelsInteractiveWaOnly">
        <source>channelsInteractiveWaOnly</source>
        <translation>Etkileşimli mesajlar yalnızca WhatsApp'ta desteklenir.</translation>
    </message>
    <message id="channelsMediaCaption">
        <source>channelsMediaCaption</source>
        <translation>Açıklama (İsteğe bağlı, en fazla 1024)</translation>
    </message>
    <message id="channelsMediaFilename">
        <source>channelsMediaFilename</source>
        <translation>Dosya Adı (İsteğe bağlı)</translation>
    </message>
    <message id="channelsMediaFilenameHelp">
        <source>channelsMediaFilenameHelp</source>
        <translation>Yalnızca Belge türünde gösterilir. En fazla 240.</translation>
    </message>
    <message id="channelsMediaHelp">
        <source>channelsMediaHelp</source>
        <translation>Medyayı URL ile gönderin: Meta/Telegram dosyayı URL'nizden alır — yükleme gerekmez. HTTPS zorunludur.</translation>
    </message>
    <message id="channelsMediaTgPhotoOnly">
        <source>channelsMediaTgPhotoOnly</source>
        <translation>Telegram yalnızca Görsel (sendPhoto) destekler.</translation>
    </message>
    <message id="channelsMediaTitle">
        <source>channelsMediaTitle</source>
        <translation>Medya Gönderimi</translation>
    </message>
    <message id="channelsMediaType">
        <source>channelsMediaType</source>
        <translation>Medya Türü</translation>
    </message>
    <message id="channelsMediaTypeAudio">
        <source>channelsMediaTypeAudio</source>
        <translation>Ses</translation>
    </message>
    <message id="channelsMediaTypeDocument">
        <source>channelsMediaTypeDocument</source>
        <translation>Belge (PDF/DOCX)</translation>
    </message>
    <message id="channelsMediaTypeImage">
        <source>channelsMediaTypeImage</source>
        <translation>Görsel</translation>
    </message>
    <message id="channelsMediaTypeVideo">
        <source>channelsMediaTypeVideo</source>
        <translation>Video</translation>
    </message>
    <message id="channelsMediaUrl">
        <source>channelsMediaUrl</source>
        <translation>Medya URL'si (https://...)</translation>
    </message>
    <message id="channelsMediaUrlHelp">
        <source>channelsMediaUrlHelp</source>
        <translation>En fazla 2048 karakter, HTTPS zorunlu.</translation>
    </message>
    <message id="channelsMediaUrlHttps">
        <source>channelsMediaUrlHttps</source>
        <translation>URL https:// ile başlamalıdır.</translation>
    </message>
    <message id="channelsMediaUrlRequired">
        <source>channelsMediaUrlRequired</source>
        <translation>Medya URL'si zorunludur.</translation>
    </message>
    <message id="channelsModeInteractive">
        <source>channelsModeInteractive</source>
        <translation>Etkileşimli (Buton/Liste)</translation>
    </message>
    <message id="channelsModeMedia">
        <source>channelsModeMedia</source>
        <translation>Medya (Görsel/Belge/Video/Ses)</translation>
    </message>
    <message id="channelsModeText">
        <source>channelsModeText</source>
        <translation>Metin Mesajı</translation>
    </message>
    <message id="channelsModeTitle">
        <source>channelsModeTitle</source>
        <translation>Gönderim Türü</translation>
    </message>
    <message id="channelsNotConfigured">
        <source>channelsNotConfigured</source>
        <translation>Eksik</translation>
    </message>
    <message id="channelsRecipientRequired">
        <source>channelsRecipientRequired</source>
        <translation>Alıcı zorunludur.</translation>
    </message>
    <message id="channelsRecipientTg">
        <source>channelsRecipientTg</source>
        <translation>Alıcı (Sohbet ID)</translation>
    </message>
    <message id="channelsRecipientTgHelp">
        <source>channelsRecipientTgHelp</source>
        <translation>Örnek: 123456789 (kullanıcı) veya -100123456 (grup).</translation>
    </message>
    <message id="channelsRecipientWa">
        <source>channelsRecipientWa</source>
        <translation>Alıcı (Telefon)</translation>
    </message>
    <message id="channelsRecipientWaHelp">
        <source>channelsRecipientWaHelp</source>
        <translation>Örnek: 905321234567 (E.164 biçimi).</translation>
    </message>
    <message id="channelsSelect">
        <source>channelsSelect</source>
        <translation>Kanal Seçin</translation>
    </message>
    <message id="channelsSendTitle">
        <source>channelsSendTitle</source>
        <translation>WhatsApp / Telegram Gönder</translation>
    </message>
    <message id="channelsSentOk">
        <source>channelsSentOk</source>
        <translation>Mesaj gönderildi (ID: %1).</translation>
    </message>
    <message id="channelsSettingsTitle">
        <source>channelsSettingsTitle</source>
        <translation>Kanal Ayarları (WhatsApp + Telegram)</translation>
    </message>
    <message id="channelsTelegram">
        <source>channelsTelegram</source>
        <translation>Telegram</translation>
    </message>
    <message id="channelsTemplateHelp">
        <source>channelsTemplateHelp</source>
        <translation>Meta onaylı bir şablon adı girerseniz mesaj metni yerine şablon gönderilir.</translation>
    </message>
    <message id="channelsTemplateLang">
        <source>channelsTemplateLang</source>
        <translation>Şablon Dili</translation>
    </message>
    <message id="channelsTemplateName">
        <source>channelsTemplateName</source>
        <translation>Şablon Adı</translation>
    </message>
    <message id="channelsTemplateTitle">
        <source>channelsTemplateTitle</source>
        <translation>WhatsApp Şablonu (İsteğe bağlı)</translation>
    </message>
    <message id="channelsTgBotToken">
        <source>channelsTgBotToken</source>
        <translation>Bot Token (yeni)</translation>
    </message>
    <message id="channelsTgDefaultChatId">
        <source>channelsTgDefaultChatId</source>
        <translation>Varsayılan Sohbet ID</translation>
    </message>
    <message id="channelsTgSaved">
        <source>channelsTgSaved</source>
        <translation>Telegram ayarları kaydedildi.</translation>
    </message>
    <message id="channelsTokenHelp">
        <source>channelsTokenHelp</source>
        <translation>Boş bırakırsanız mevcut token korunur.</translation>
    </message>
    <message id="channelsTokenMissing">
        <source>channelsTokenMissing</source>
        <translation>Boş</translation>
    </message>
    <message id="channelsTokenSet">
        <source>channelsTokenSet</source>
        <translation>Tanımlı</translation>
    </message>
    <message id="channelsTokenStatus">
        <source>channelsTokenStatus</source>
        <translation>Token Durumu</translation>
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
        <translation>WhatsApp ayarları kaydedildi.</translation>
    </message>
    <message id="channelsWaToken">
        <source>channelsWaToken</source>
        <translation>Erişim Token'ı (yeni)</translation>
    </message>
    <message id="channelsWhatsApp">
        <source>channelsWhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message id="commonActive">
        <source>commonActive</source>
        <translation>Aktif</translation>
    </message>
    <message id="commonCancel">
        <source>commonCancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message id="commonChoiceUnavailable">
        <source>commonChoiceUnavailable</source>
        <translation>(kullanılamıyor)</translation>
    </message>
    <message id="commonClear">
        <source>commonClear</source>
        <translation>Temizle</translation>
    </message>
    <message id="commonClose">
        <source>commonClose</source>
        <translation>Kapat</translation>
    </message>
    <message id="commonCreatedSnack">
        <source>commonCreatedSnack</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message id="commonDelete">
        <source>commonDelete</source>
        <translation>Sil</translation>
    </message>
    <message id="commonEdit">
        <source>commonEdit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Bir hata oluştu</translation>
    </message>
    <message id="commonExportFolderMissing">
        <source>commonExportFolderMissing</source>
        <translation>%1 dosyası yazılamadı: klasörü yok.</translation>
    </message>
    <message id="commonExportFolderReadOnly">
        <source>commonExportFolderReadOnly</source>
        <translation>%1 dosyası yazılamadı: klasörüne yazma izni yok.</translation>
    </message>
    <message id="commonExportWriteFailed">
        <source>commonExportWriteFailed</source>
        <translation>%1 dosyası yazılamadı: %2</translation>
    </message>
    <message id="commonInactive">
        <source>commonInactive</source>
        <translation>Pasif</translation>
    </message>
    <message id="commonLoading">
        <source>commonLoading</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message id="commonNoData">
        <source>commonNoData</source>
        <translation>Veri yok</translation>
    </message>
    <message id="commonNotSet">
        <source>commonNotSet</source>
        <translation>ayarlanmadı</translation>
    </message>
    <message id="commonOptional">
        <source>commonOptional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message id="commonRequired">
        <source>commonRequired</source>
        <translation>Zorunlu</translation>
    </message>
    <message id="commonRetry">
        <source>commonRetry</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="commonSave">
        <source>commonSave</source>
        <translation>Kaydet</translation>
    </message>
    <message id="commonSavedSnack">
        <source>commonSavedSnack</source>
        <translation>Kaydedildi</translation>
    </message>
    <message id="commonSaving">
        <source>commonSaving</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message id="commonWholeNumber">
        <source>commonWholeNumber</source>
        <translation>Bir tam sayı girin.</translation>
    </message>
    <message id="contactPickerAdd">
        <source>contactPickerAdd</source>
        <translation>%1 kişiyi ekle</translation>
    </message>
    <message id="contactPickerEmpty">
        <source>contactPickerEmpty</source>
        <translation>Sonuç yok</translation>
    </message>
    <message id="contactPickerMaskedNotice">
        <source>contactPickerMaskedNotice</source>
        <translation>Rolünüz rehberdeki telefon numaralarının tamamını görmenize izin vermediği için buradan alıcı eklenemez. Numarayı alıcılar alanına kendiniz yazabilir veya şirket yöneticinizden yardım isteyebilirsiniz.</translation>
    </message>
    <message id="contactPickerSearch">
        <source>contactPickerSearch</source>
        <translation>Ad veya numara ara...</translation>
    </message>
    <message id="contactPickerSelected">
        <source>contactPickerSelected</source>
        <translation>%1 seçili</translation>
    </message>
    <message id="contactPickerTitle">
        <source>contactPickerTitle</source>
        <translation>Rehberden Seç</translation>
    </message>
    <message id="contactPickerToggleAll">
        <source>contactPickerToggleAll</source>
        <translation>Tümünü Seç / Kaldır</translation>
    </message>
    <message id="contactsCreatedSnack">
        <source>contactsCreatedSnack</source>
        <translation>Kişi oluşturuldu</translation>
    </message>
    <message id="contactsDeleteBody">
        <source>contactsDeleteBody</source>
        <translation>"%1" rehberden silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="contactsDeleteTitle">
        <source>contactsDeleteTitle</source>
        <translation>Kişi silinsin mi?</translation>
    </message>
    <message id="contactsDeletedSnack">
        <source>contactsDeletedSnack</source>
        <translation>Kişi silindi</translation>
    </message>
    <message id="contactsEditTitle">
        <source>contactsEditTitle</source>
        <translation>Kişiyi Düzenle</translation>
    </message>
    <message id="contactsEmpty">
        <source>contactsEmpty</source>
        <translation>Henüz kişi yok</translation>
    </message>
    <message id="contactsFieldCountry">
        <source>contactsFieldCountry</source>
        <translation>Ülke</translation>
    </message>
    <message id="contactsFieldDistrict">
        <source>contactsFieldDistrict</source>
        <translation>İlçe</translation>
    </message>
    <message id="contactsFieldGender">
        <source>contactsFieldGender</source>
        <translation>Cinsiyet</translation>
    </message>
    <message id="contactsFieldLandline">
        <source>contactsFieldLandline</source>
        <translation>Sabit hat</translation>
    </message>
    <message id="contactsFieldMsisdn">
        <source>contactsFieldMsisdn</source>
        <translation>Telefon (5xxxxxxxxx)</translation>
    </message>
    <message id="contactsFieldMsisdnHint">
        <source>contactsFieldMsisdnHint</source>
        <translation>10-15 hane; Türkiye için ülke kodu olmadan 5XX... yazın</translation>
    </message>
    <message id="contactsFieldName">
        <source>contactsFieldName</source>
        <translation>Ad soyad</translation>
    </message>
    <message id="contactsFieldProvince">
        <source>contactsFieldProvince</source>
        <translation>İl</translation>
    </message>
    <message id="contactsFieldSector">
        <source>contactsFieldSector</source>
        <translation>Sektör</translation>
    </message>
    <message id="contactsFieldTags">
        <source>contactsFieldTags</source>
        <translation>Etiketler</translation>
    </message>
    <message id="contactsFieldTagsHint">
        <source>contactsFieldTagsHint</source>
        <translation>Virgülle ayırın: vip, müşteri, test</translation>
    </message>
    <message id="contactsGenderFemale">
        <source>contactsGenderFemale</source>
        <translation>Kadın</translation>
    </message>
    <message id="contactsGenderMale">
        <source>contactsGenderMale</source>
        <translation>Erkek</translation>
    </message>
    <message id="contactsGenderUnknown">
        <source>contactsGenderUnknown</source>
        <translation>Belirtilmemiş</translation>
    </message>
    <message id="contactsNewButton">
        <source>contactsNewButton</source>
        <translation>Yeni Kişi</translation>
    </message>
    <message id="contactsNewSubmit">
        <source>contactsNewSubmit</source>
        <translation>Oluştur</translation>
    </message>
    <message id="contactsNewTitle">
        <source>contactsNewTitle</source>
        <translation>Yeni Kişi Ekle</translation>
    </message>
    <message id="contactsRowOptedOut">
        <source>contactsRowOptedOut</source>
        <translation>RET</translation>
    </message>
    <message id="contactsSavedSnack">
        <source>contactsSavedSnack</source>
        <translation>Kişi kaydedildi</translation>
    </message>
    <message id="contactsSearchHint">
        <source>contactsSearchHint</source>
        <translation>Ad veya numara ara...</translation>
    </message>
    <message id="contactsSectionAddress">
        <source>contactsSectionAddress</source>
        <translation>Adres</translation>
    </message>
    <message id="contactsSectionOther">
        <source>contactsSectionOther</source>
        <translation>Diğer bilgiler</translation>
    </message>
    <message id="contactsStatActive">
        <source>contactsStatActive</source>
        <translation>Aktif</translation>
    </message>
    <message id="contactsStatOptedOut">
        <source>contactsStatOptedOut</source>
        <translation>Ret listesi</translation>
    </message>
    <message id="contactsStatTotal">
        <source>contactsStatTotal</source>
        <translation>Toplam</translation>
    </message>
    <message id="contactsStatusActive">
        <source>contactsStatusActive</source>
        <translation>Aktif</translation>
    </message>
    <message id="contactsStatusOptedOut">
        <source>contactsStatusOptedOut</source>
        <translation>Ret listesinde</translation>
    </message>
    <message id="costSaverReplace">
        <source>costSaverReplace</source>
        <translation>Benzer görünen karakterleri değiştir (%1 → %2 parça)</translation>
    </message>
    <message id="costSaverUnicodeBecause">
        <source>costSaverUnicodeBecause</source>
        <translation>Bu karakterler metni Unicode yapıyor (UCS-2, parça başına 70 karakter):</translation>
    </message>
    <message id="dashboardRoleAdmin">
        <source>dashboardRoleAdmin</source>
        <translation>Yönetici</translation>
    </message>
    <message id="dashboardRoleLabel">
        <source>dashboardRoleLabel</source>
        <translation>Rol</translation>
    </message>
    <message id="dashboardRoleOperator">
        <source>dashboardRoleOperator</source>
        <translation>Operatör</translation>
    </message>
    <message id="dashboardRoleSuperAdmin">
        <source>dashboardRoleSuperAdmin</source>
        <translation>Süper yönetici</translation>
    </message>
    <message id="dashboardRoleViewer">
        <source>dashboardRoleViewer</source>
        <translation>Görüntüleyici</translation>
    </message>
    <message id="dashboardWelcome">
        <source>dashboardWelcome</source>
        <translation>Merhaba %1</translation>
    </message>
    <message id="doctorsDeleteBody">
        <source>doctorsDeleteBody</source>
        <translation>'%1' doktoru silinecek.</translation>
    </message>
    <message id="doctorsDeleteCampaigns">
        <source>doctorsDeleteCampaigns</source>
        <translation>Bu doktorun kampanyaları: %1.</translation>
    </message>
    <message id="doctorsDeleteSuccess">
        <source>doctorsDeleteSuccess</source>
        <translation>Doktor silindi.</translation>
    </message>
    <message id="doctorsDeleteTitle">
        <source>doctorsDeleteTitle</source>
        <translation>Doktor silinsin mi?</translation>
    </message>
    <message id="doctorsEmpty">
        <source>doctorsEmpty</source>
        <translation>Henüz doktor eklenmedi</translation>
    </message>
    <message id="doctorsEmptyHint">
        <source>doctorsEmptyHint</source>
        <translation>Bir doktor listesi oluşturun ve bir SMS kuralına bağlayın.</translation>
    </message>
    <message id="doctorsFieldBranch">
        <source>doctorsFieldBranch</source>
        <translation>Branş</translation>
    </message>
    <message id="doctorsFieldName">
        <source>doctorsFieldName</source>
        <translation>Ad soyad</translation>
    </message>
    <message id="doctorsFieldNotes">
        <source>doctorsFieldNotes</source>
        <translation>Notlar</translation>
    </message>
    <message id="doctorsFieldPhoneExternal">
        <source>doctorsFieldPhoneExternal</source>
        <translation>Dış hat</translation>
    </message>
    <message id="doctorsFieldPhoneInternal">
        <source>doctorsFieldPhoneInternal</source>
        <translation>Dahili</translation>
    </message>
    <message id="doctorsFieldPriority">
        <source>doctorsFieldPriority</source>
        <translation>Öncelik</translation>
    </message>
    <message id="doctorsFieldRule">
        <source>doctorsFieldRule</source>
        <translation>SMS Kuralı</translation>
    </message>
    <message id="doctorsFormEditTitle">
        <source>doctorsFormEditTitle</source>
        <translation>Doktoru Düzenle</translation>
    </message>
    <message id="doctorsNew">
        <source>doctorsNew</source>
        <translation>Yeni Doktor</translation>
    </message>
    <message id="doctorsNoRule">
        <source>doctorsNoRule</source>
        <translation>Kural yok</translation>
    </message>
    <message id="doctorsPhoneExternalLabel">
        <source>doctorsPhoneExternalLabel</source>
        <translation>Dış hat: %1</translation>
    </message>
    <message id="doctorsPhoneInternalLabel">
        <source>doctorsPhoneInternalLabel</source>
        <translation>Dahili: %1</translation>
    </message>
    <message id="doctorsPriorityHint">
        <source>doctorsPriorityHint</source>
        <translation>Küçük sayı = yüksek öncelik.</translation>
    </message>
    <message id="doctorsPriorityLabel">
        <source>doctorsPriorityLabel</source>
        <translation>Öncelik: %1</translation>
    </message>
    <message id="doctorsRuleLabel">
        <source>doctorsRuleLabel</source>
        <translation>Kural: %1</translation>
    </message>
    <message id="kvkkConsentCheckbox">
        <source>kvkkConsentCheckbox</source>
        <translation>KVKK Aydınlatma Metni'ni okudum ve kabul ediyorum.</translation>
    </message>
    <message id="kvkkConsentExpired">
        <source>kvkkConsentExpired</source>
        <translation>Onay süresi doldu. Lütfen girişe dönüp tekrar deneyin.</translation>
    </message>
    <message id="kvkkConsentIntro">
        <source>kvkkConsentIntro</source>
        <translation>Devam etmek için lütfen KVKK Aydınlatma Metni'ni okuyup onaylayın. Bu onay yalnızca bir kez istenir.</translation>
    </message>
    <message id="kvkkConsentOpenText">
        <source>kvkkConsentOpenText</source>
        <translation>Aydınlatma metnini oku</translation>
    </message>
    <message id="kvkkConsentSubmit">
        <source>kvkkConsentSubmit</source>
        <translation>Onayla ve devam et</translation>
    </message>
    <message id="kvkkConsentTitle">
        <source>kvkkConsentTitle</source>
        <translation>Aydınlatma Metni Onayı</translation>
    </message>
    <message id="linkOpenFailed">
        <source>linkOpenFailed</source>
        <translation>Sayfa açılamadı. Tarayıcınızda şu adresi açabilirsiniz: %1</translation>
    </message>
    <message id="listClearFilters">
        <source>listClearFilters</source>
        <translation>Aramayı ve filtreleri temizle</translation>
    </message>
    <message id="listNothingMatched">
        <source>listNothingMatched</source>
        <translation>Aramaya veya filtrelere uyan kayıt yok.</translation>
    </message>
    <message id="localeEnglish">
        <source>localeEnglish</source>
        <translation>İngilizce</translation>
    </message>
    <message id="localeFrench">
        <source>localeFrench</source>
        <translation>Fransızca</translation>
    </message>
    <message id="localeGerman">
        <source>localeGerman</source>
        <translation>Almanca</translation>
    </message>
    <message id="localeRussian">
        <source>localeRussian</source>
        <translation>Rusça</translation>
    </message>
    <message id="localeTurkish">
        <source>localeTurkish</source>
        <translation>Türkçe</translation>
    </message>
    <message id="loginEmail">
        <source>loginEmail</source>
        <translation>E-posta</translation>
    </message>
    <message id="loginForgotPassword">
        <source>loginForgotPassword</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message id="loginGenericError">
        <source>loginGenericError</source>
        <translation>Giriş yapılamadı. Bilgilerinizi kontrol edin.</translation>
    </message>
    <message id="loginPassword">
        <source>loginPassword</source>
        <translation>Şifre</translation>
    </message>
    <message id="loginRegisterOnWeb">
        <source>loginRegisterOnWeb</source>
        <translation>Hesabınız yok mu? Web sitemizden kaydolun</translation>
    </message>
    <message id="loginSubmit">
        <source>loginSubmit</source>
        <translation>Giriş yap</translation>
    </message>
    <message id="loginTitle">
        <source>loginTitle</source>
        <translation>Kalvento - Giriş</translation>
    </message>
    <message id="logoutConfirmBody">
        <source>logoutConfirmBody</source>
        <translation>Oturumunuz sonlanacak ve giriş ekranına döneceksiniz.</translation>
    </message>
    <message id="logoutConfirmTitle">
        <source>logoutConfirmTitle</source>
        <translation>Çıkış yapılsın mı?</translation>
    </message>
    <message id="messagesEmpty">
        <source>messagesEmpty</source>
        <translation>Henüz mesaj yok</translation>
    </message>
    <message id="messagesExportBody">
        <source>messagesExportBody</source>
        <translation>Mesaj</translation>
    </message>
    <message id="messagesExportButton">
        <source>messagesExportButton</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message id="messagesExportDone">
        <source>messagesExportDone</source>
        <translation>%1 mesaj dışa aktarıldı</translation>
    </message>
    <message id="messagesExportFilter">
        <source>messagesExportFilter</source>
        <translation>CSV dosyaları</translation>
    </message>
    <message id="messagesExportId">
        <source>messagesExportId</source>
        <translation>No</translation>
    </message>
    <message id="messagesExportOriginator">
        <source>messagesExportOriginator</source>
        <translation>Gönderici</translation>
    </message>
    <message id="messagesExportParts">
        <source>messagesExportParts</source>
        <translation>Parça</translation>
    </message>
    <message id="messagesExportProgress">
        <source>messagesExportProgress</source>
        <translation>Dışa aktarılıyor… şimdiye kadar %1 mesaj</translation>
    </message>
    <message id="messagesExportRecipientCount">
        <source>messagesExportRecipientCount</source>
        <translation>Alıcı sayısı</translation>
    </message>
    <message id="messagesExportRecipients">
        <source>messagesExportRecipients</source>
        <translation>Numaralar</translation>
    </message>
    <message id="messagesExportStatus">
        <source>messagesExportStatus</source>
        <translation>Durum</translation>
    </message>
    <message id="messagesStatusAll">
        <source>messagesStatusAll</source>
        <translation>Tümü</translation>
    </message>
    <message id="messagesStatusCancelled">
        <source>messagesStatusCancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="messagesStatusDelivered">
        <source>messagesStatusDelivered</source>
        <translation>İletildi</translation>
    </message>
    <message id="messagesStatusExpired">
        <source>messagesStatusExpired</source>
        <translation>Süresi doldu</translation>
    </message>
    <message id="messagesStatusFailed">
        <source>messagesStatusFailed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="messagesStatusQueued">
        <source>messagesStatusQueued</source>
        <translation>Sırada</translation>
    </message>
    <message id="messagesStatusSending">
        <source>messagesStatusSending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message id="messagesStatusSent">
        <source>messagesStatusSent</source>
        <translation>Gönderildi</translation>
    </message>
    <message id="navAuditLog">
        <source>navAuditLog</source>
        <translation>Denetim Kaydı</translation>
    </message>
    <message id="navBalance">
        <source>navBalance</source>
        <translation>Bakiye</translation>
    </message>
    <message id="navBirthdays">
        <source>navBirthdays</source>
        <translation>Doğum Günleri</translation>
    </message>
    <message id="navBulkSms">
        <source>navBulkSms</source>
        <translation>Toplu SMS</translation>
    </message>
    <message id="navChannelsSend">
        <source>navChannelsSend</source>
        <translation>Kanallar — Gönder</translation>
    </message>
    <message id="navChannelsSettings">
        <source>navChannelsSettings</source>
        <translation>Kanal Ayarları</translation>
    </message>
    <message id="navContacts">
        <source>navContacts</source>
        <translation>Kontaklar</translation>
    </message>
    <message id="navDashboard">
        <source>navDashboard</source>
        <translation>Gösterge Paneli</translation>
    </message>
    <message id="navDoctorCampaigns">
        <source>navDoctorCampaigns</source>
        <translation>Doktor Kampanyaları</translation>
    </message>
    <message id="navDoctors">
        <source>navDoctors</source>
        <translation>Doktorlar</translation>
    </message>
    <message id="navLogout">
        <source>navLogout</source>
        <translation>Çıkış yap</translation>
    </message>
    <message id="navMessages">
        <source>navMessages</source>
        <translation>Mesajlar</translation>
    </message>
    <message id="navPayments">
        <source>navPayments</source>
        <translation>Ödeme</translation>
    </message>
    <message id="navReports">
        <source>navReports</source>
        <translation>Raporlar</translation>
    </message>
    <message id="navResellers">
        <source>navResellers</source>
        <translation>Bayiler</translation>
    </message>
    <message id="navScheduledMessages">
        <source>navScheduledMessages</source>
        <translation>İleri Tarihli</translation>
    </message>
    <message id="navSendSms">
        <source>navSendSms</source>
        <translation>SMS Gönder</translation>
    </message>
    <message id="navSettings">
        <source>navSettings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="navSmsRules">
        <source>navSmsRules</source>
        <translation>SMS Kuralları</translation>
    </message>
    <message id="navTemplates">
        <source>navTemplates</source>
        <translation>Şablonlar</translation>
    </message>
    <message id="navWhatsAppQr">
        <source>navWhatsAppQr</source>
        <translation>WhatsApp QR Kod</translation>
    </message>
    <message id="networkOfflineBanner">
        <source>networkOfflineBanner</source>
        <translation>Ağ bağlantısı yok. İstekler yine de denenir; ağ geri geldiğinde bu ekran kendiliğinden yenilenir.</translation>
    </message>
    <message id="paymentsCancelled">
        <source>paymentsCancelled</source>
        <translation>Ödeme iptal edildi.</translation>
    </message>
    <message id="paymentsExpired">
        <source>paymentsExpired</source>
        <translation>Ödemenin süresi doldu.</translation>
    </message>
    <message id="paymentsFailed">
        <source>paymentsFailed</source>
        <translation>Ödeme başarısız oldu.</translation>
    </message>
    <message id="paymentsFeatured">
        <source>paymentsFeatured</source>
        <translation>ÖNERİLEN</translation>
    </message>
    <message id="paymentsFieldAdresError">
        <source>paymentsFieldAdresError</source>
        <translation>Adres en az 10 karakter olmalıdır.</translation>
    </message>
    <message id="paymentsFieldEposta">
        <source>paymentsFieldEposta</source>
        <translation>E-posta (isteğe bağlı)</translation>
    </message>
    <message id="paymentsFieldRequired">
        <source>paymentsFieldRequired</source>
        <translation>Bu alan zorunludur.</translation>
    </message>
    <message id="paymentsFieldUnvan">
        <source>paymentsFieldUnvan</source>
        <translation>Unvan / Ad Soyad</translation>
    </message>
    <message id="paymentsFieldVergiDairesi">
        <source>paymentsFieldVergiDairesi</source>
        <translation>Vergi Dairesi (isteğe bağlı)</translation>
    </message>
    <message id="paymentsFieldVkn">
        <source>paymentsFieldVkn</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message id="paymentsFieldVknError">
        <source>paymentsFieldVknError</source>
        <translation>10 veya 11 hane girin.</translation>
    </message>
    <message id="paymentsFieldVknHelp">
        <source>paymentsFieldVknHelp</source>
        <translation>10 haneli vergi numarası veya 11 haneli T.C. kimlik numarası</translation>
    </message>
    <message id="paymentsFillInvoice">
        <source>paymentsFillInvoice</source>
        <translation>Doldur</translation>
    </message>
    <message id="paymentsGatewayError">
        <source>paymentsGatewayError</source>
        <translation>Ödeme sayfası açılamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="paymentsHistoryEmpty">
        <source>paymentsHistoryEmpty</source>
        <translation>Henüz ödeme yok.</translation>
    </message>
    <message id="paymentsHistoryItem">
        <source>paymentsHistoryItem</source>
        <translation>%1 - %2 TL</translation>
    </message>
    <message id="paymentsInvoiceFormTitle">
        <source>paymentsInvoiceFormTitle</source>
        <translation>Fatura Bilgilerini Düzenle</translation>
    </message>
    <message id="paymentsInvoiceMissing">
        <source>paymentsInvoiceMissing</source>
        <translation>Fatura Bilgisi Eksik</translation>
    </message>
    <message id="paymentsInvoiceMissingHelp">
        <source>paymentsInvoiceMissingHelp</source>
        <translation>Yasal zorunluluk: VKN/TCKN, unvan ve adres olmadan ödeme yapamazsınız.</translation>
    </message>
    <message id="paymentsInvoiceRequired">
        <source>paymentsInvoiceRequired</source>
        <translation>Lütfen önce fatura bilgilerinizi doldurun.</translation>
    </message>
    <message id="paymentsInvoiceSaved">
        <source>paymentsInvoiceSaved</source>
        <translation>Fatura bilgileri kaydedildi.</translation>
    </message>
    <message id="paymentsNoPackages">
        <source>paymentsNoPackages</source>
        <translation>Aktif paket yok. Yöneticinizle iletişime geçin.</translation>
    </message>
    <message id="paymentsPackageSubtitle">
        <source>paymentsPackageSubtitle</source>
        <translation>%1 SMS - %2 TL</translation>
    </message>
    <message id="paymentsPaidBody">
        <source>paymentsPaidBody</source>
        <translation>%1 paketiniz için %2 TL ödeme alındı. Bakiye güncellendi.</translation>
    </message>
    <message id="paymentsPaidTitle">
        <source>paymentsPaidTitle</source>
        <translation>Ödeme Başarılı</translation>
    </message>
    <message id="paymentsSelectPackage">
        <source>paymentsSelectPackage</source>
        <translation>Paket Seçin</translation>
    </message>
    <message id="paymentsSelectPackageProvider">
        <source>paymentsSelectPackageProvider</source>
        <translation>Bir paket ve ödeme yöntemi seçin.</translation>
    </message>
    <message id="paymentsSelectProvider">
        <source>paymentsSelectProvider</source>
        <translation>Ödeme Yöntemi</translation>
    </message>
    <message id="paymentsStart">
        <source>paymentsStart</source>
        <translation>Ödemeyi Başlat</translation>
    </message>
    <message id="paymentsStatusExpired">
        <source>paymentsStatusExpired</source>
        <translation>SÜRESİ DOLDU</translation>
    </message>
    <message id="paymentsStatusFailed">
        <source>paymentsStatusFailed</source>
        <translation>BAŞARISIZ</translation>
    </message>
    <message id="paymentsStatusPaid">
        <source>paymentsStatusPaid</source>
        <translation>ÖDENDİ</translation>
    </message>
    <message id="paymentsStatusPending">
        <source>paymentsStatusPending</source>
        <translation>BEKLEMEDE</translation>
    </message>
    <message id="paymentsTabBuy">
        <source>paymentsTabBuy</source>
        <translation>Paket Satın Al</translation>
    </message>
    <message id="paymentsTabHistory">
        <source>paymentsTabHistory</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="paymentsTabInvoice">
        <source>paymentsTabInvoice</source>
        <translation>Fatura Bilgileri</translation>
    </message>
    <message id="paymentsUrlShown">
        <source>paymentsUrlShown</source>
        <translation>Ödeme sayfası açılamadı, adres de kopyalanamadı. Ödemek için bu adresi tarayıcınızda açın:</translation>
    </message>
    <message id="paymentsUrlCopied">
        <source>paymentsUrlCopied</source>
        <translation>Ödeme adresi panoya kopyalandı. Tarayıcınızda açın.</translation>
    </message>
    <message id="paymentsUrlRefused">
        <source>paymentsUrlRefused</source>
        <translation>Ödeme sayfasının adresi güvenli bir adres değil, açılmadı: %1</translation>
    </message>
    <message id="paymentsWaiting">
        <source>paymentsWaiting</source>
        <translation>Ödeme bekleniyor: %1. Tarayıcıdaki işlemi tamamlayın.</translation>
    </message>
    <message id="reportsDateClear">
        <source>reportsDateClear</source>
        <translation>Temizle</translation>
    </message>
    <message id="reportsDateFilterLabel">
        <source>reportsDateFilterLabel</source>
        <translation>Tarih:</translation>
    </message>
    <message id="reportsDateFrom">
        <source>reportsDateFrom</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="reportsDateTo">
        <source>reportsDateTo</source>
        <translation>Bitiş</translation>
    </message>
    <message id="cardSentInRangeTitle">
        <source>cardSentInRangeTitle</source>
        <translation>Gönderilen</translation>
    </message>
    <message id="reportsCardsPeriodHint">
        <source>reportsCardsPeriodHint</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="reportsEncodingGsm7">
        <source>reportsEncodingGsm7</source>
        <translation>GSM 7-bit (Standart)</translation>
    </message>
    <message id="reportsEncodingTitle">
        <source>reportsEncodingTitle</source>
        <translation>Kodlama Dağılımı</translation>
    </message>
    <message id="reportsEncodingUcs2">
        <source>reportsEncodingUcs2</source>
        <translation>UCS-2 (Türkçe karakter)</translation>
    </message>
    <message id="reportsExportCount">
        <source>reportsExportCount</source>
        <translation>Adet</translation>
    </message>
    <message id="reportsExportDone">
        <source>reportsExportDone</source>
        <translation>Rapor dışa aktarıldı</translation>
    </message>
    <message id="reportsExportFigures">
        <source>reportsExportFigures</source>
        <translation>Özet</translation>
    </message>
    <message id="reportsExportItem">
        <source>reportsExportItem</source>
        <translation>Öğe</translation>
    </message>
    <message id="reportsExportRunning">
        <source>reportsExportRunning</source>
        <translation>Rapor dışa aktarılıyor…</translation>
    </message>
    <message id="reportsExportSection">
        <source>reportsExportSection</source>
        <translation>Bölüm</translation>
    </message>
    <message id="reportsExportShare">
        <source>reportsExportShare</source>
        <translation>Oran</translation>
    </message>
    <message id="reportsTopOriginatorsEmpty">
        <source>reportsTopOriginatorsEmpty</source>
        <translation>Bu dönem için gönderici adı verisi yok</translation>
    </message>
    <message id="reportsTopOriginatorsTitle">
        <source>reportsTopOriginatorsTitle</source>
        <translation>En Çok Kullanılan Gönderici Adları</translation>
    </message>
    <message id="reportsTopRecipientsEmpty">
        <source>reportsTopRecipientsEmpty</source>
        <translation>Bu dönem için alıcı verisi yok</translation>
    </message>
    <message id="reportsTopRecipientsTitle">
        <source>reportsTopRecipientsTitle</source>
        <translation>En Çok Mesaj Gönderilen Alıcılar</translation>
    </message>
    <message id="resellerAccessDeniedBody">
        <source>resellerAccessDeniedBody</source>
        <translation>Bu hesap bayi değil veya henüz onaylanmadı. Bayilik başvurusu için yöneticiyle iletişime geçin.</translation>
    </message>
    <message id="resellerAccessDeniedTitle">
        <source>resellerAccessDeniedTitle</source>
        <translation>Bayi Yetkisi Gerekli</translation>
    </message>
    <message id="resellerActionNewChild">
        <source>resellerActionNewChild</source>
        <translation>Yeni Müşteri Aç</translation>
    </message>
    <message id="resellerActionReverse">
        <source>resellerActionReverse</source>
        <translation>Geri Al</translation>
    </message>
    <message id="resellerActionSaving">
        <source>resellerActionSaving</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message id="resellerActionTransfer">
        <source>resellerActionTransfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="resellerChildCreatedSnack">
        <source>resellerChildCreatedSnack</source>
        <translation>Alt müşteri oluşturuldu.</translation>
    </message>
    <message id="resellerChildrenEmpty">
        <source>resellerChildrenEmpty</source>
        <translation>Henüz alt müşteri yok. Başlamak için sağ alttaki düğmeyi kullanın.</translation>
    </message>
    <message id="resellerChildrenTitle">
        <source>resellerChildrenTitle</source>
        <translation>Alt Müşterilerim</translation>
    </message>
    <message id="resellerConfirmReverseBody">
        <source>resellerConfirmReverseBody</source>
        <translation>Transfer tutarının tamamı geri alınacak. Devam edilsin mi?</translation>
    </message>
    <message id="resellerConfirmReverseTitle">
        <source>resellerConfirmReverseTitle</source>
        <translation>Transferi Geri Al</translation>
    </message>
    <message id="resellerEmailInvalid">
        <source>resellerEmailInvalid</source>
        <translation>Geçerli bir e-posta girin.</translation>
    </message>
    <message id="resellerFieldAdminEmail">
        <source>resellerFieldAdminEmail</source>
        <translation>Yönetici E-postası</translation>
    </message>
    <message id="resellerFieldAdminName">
        <source>resellerFieldAdminName</source>
        <translation>Yönetici Ad Soyad</translation>
    </message>
    <message id="resellerFieldAdminPassword">
        <source>resellerFieldAdminPassword</source>
        <translation>Yönetici Şifresi</translation>
    </message>
    <message id="resellerFieldName">
        <source>resellerFieldName</source>
        <translation>Müşteri Adı</translation>
    </message>
    <message id="resellerFieldSlug">
        <source>resellerFieldSlug</source>
        <translation>URL Anahtarı</translation>
    </message>
    <message id="resellerHintAdminPassword">
        <source>resellerHintAdminPassword</source>
        <translation>En az 10 karakter. Güvenli bir kanal üzerinden paylaşın.</translation>
    </message>
    <message id="resellerHintSlug">
        <source>resellerHintSlug</source>
        <translation>Yalnızca harf, rakam, tire ve alt çizgi.</translation>
    </message>
    <message id="resellerHistoryEmpty">
        <source>resellerHistoryEmpty</source>
        <translation>Henüz transfer yok.</translation>
    </message>
    <message id="resellerHistoryPageInfo">
        <source>resellerHistoryPageInfo</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message id="resellerNewIntroBody">
        <source>resellerNewIntroBody</source>
        <translation>Kendi panelinizden bir alt hesap oluşturun ve yönetici kullanıcısını tanımlayın. Açılış bakiyesini daha sonra transfer edebilirsiniz.</translation>
    </message>
    <message id="resellerNewIntroTitle">
        <source>resellerNewIntroTitle</source>
        <translation>Yeni Alt Müşteri Aç</translation>
    </message>
    <message id="resellerNewSheetSubtitle">
        <source>resellerNewSheetSubtitle</source>
        <translation>Hesap ve yönetici kullanıcı tek formda birlikte oluşturulur.</translation>
    </message>
    <message id="resellerNewSheetTitle">
        <source>resellerNewSheetTitle</source>
        <translation>Yeni Alt Müşteri</translation>
    </message>
    <message id="resellerPasswordMinError">
        <source>resellerPasswordMinError</source>
        <translation>Şifre en az 10 karakter olmalıdır.</translation>
    </message>
    <message id="resellerPlaceholderName">
        <source>resellerPlaceholderName</source>
        <translation>Örnek: ABC Eczanesi</translation>
    </message>
    <message id="resellerPlaceholderSlug">
        <source>resellerPlaceholderSlug</source>
        <translation>abc-eczanesi</translation>
    </message>
    <message id="resellerReverseDone">
        <source>resellerReverseDone</source>
        <translation>Transfer geri alındı.</translation>
    </message>
    <message id="resellerSectionAdminUser">
        <source>resellerSectionAdminUser</source>
        <translation>Yönetici Kullanıcı</translation>
    </message>
    <message id="resellerSectionTenantInfo">
        <source>resellerSectionTenantInfo</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message id="resellerSummaryAvailable">
        <source>resellerSummaryAvailable</source>
        <translation>Kullanılabilir Bakiye</translation>
    </message>
    <message id="resellerSummaryCreditLimit">
        <source>resellerSummaryCreditLimit</source>
        <translation>Kredi Limiti</translation>
    </message>
    <message id="resellerSummaryDistributed">
        <source>resellerSummaryDistributed</source>
        <translation>Toplam Dağıtılan</translation>
    </message>
    <message id="resellerSummaryRemainingQuota">
        <source>resellerSummaryRemainingQuota</source>
        <translation>Kalan Kota</translation>
    </message>
    <message id="resellerTabHistory">
        <source>resellerTabHistory</source>
        <translation>Transfer Geçmişi</translation>
    </message>
    <message id="resellerTabNew">
        <source>resellerTabNew</source>
        <translation>Yeni Müşteri</translation>
    </message>
    <message id="resellerTabSummary">
        <source>resellerTabSummary</source>
        <translation>Özet</translation>
    </message>
    <message id="resellerTransferAmount">
        <source>resellerTransferAmount</source>
        <translation>Miktar (SMS)</translation>
    </message>
    <message id="resellerTransferAmountError">
        <source>resellerTransferAmountError</source>
        <translation>1 veya daha fazla SMS girin.</translation>
    </message>
    <message id="resellerTransferAvailableHint">
        <source>resellerTransferAvailableHint</source>
        <translation>Kullanılabilir: %1 SMS</translation>
    </message>
    <message id="resellerTransferInsufficient">
        <source>resellerTransferInsufficient</source>
        <translation>Yetersiz bakiye.</translation>
    </message>
    <message id="resellerTransferKind">
        <source>resellerTransferKind</source>
        <translation>Transfer Türü</translation>
    </message>
    <message id="resellerTransferNote">
        <source>resellerTransferNote</source>
        <translation>Not (isteğe bağlı)</translation>
    </message>
    <message id="resellerTransferNoteHint">
        <source>resellerTransferNoteHint</source>
        <translation>Örnek: Mayıs yenilemesi</translation>
    </message>
    <message id="resellerTransferReversed">
        <source>resellerTransferReversed</source>
        <translation>Geri alındı</translation>
    </message>
    <message id="resellerTransferSheetTitle">
        <source>resellerTransferSheetTitle</source>
        <translation>%1 - Bakiye Transfer</translation>
    </message>
    <message id="resellerUnlimited">
        <source>resellerUnlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message id="roleAdminOnlyNotice">
        <source>roleAdminOnlyNotice</source>
        <translation>Burada yalnızca yöneticiler değişiklik yapabilir.</translation>
    </message>
    <message id="roleSendNotAllowedNotice">
        <source>roleSendNotAllowedNotice</source>
        <translation>Rolünüz bu bölümü görüntüleyebilir ancak mesaj gönderemez.</translation>
    </message>
    <message id="scheduleChangeButton">
        <source>scheduleChangeButton</source>
        <translation>Değiştir</translation>
    </message>
    <message id="scheduleDatePickerHelp">
        <source>scheduleDatePickerHelp</source>
        <translation>Gönderim Tarihi</translation>
    </message>
    <message id="scheduleModeLater">
        <source>scheduleModeLater</source>
        <translation>İleri Tarihe Planla</translation>
    </message>
    <message id="scheduleModeLaterHint">
        <source>scheduleModeLaterHint</source>
        <translation>Mesaj belirli bir tarih ve saat için kuyruğa alınır.</translation>
    </message>
    <message id="scheduleModeNow">
        <source>scheduleModeNow</source>
        <translation>Hemen Gönder</translation>
    </message>
    <message id="scheduleModeNowHint">
        <source>scheduleModeNowHint</source>
        <translation>Mesaj hemen kuyruğa alınır; gönderim birkaç dakika içinde başlar.</translation>
    </message>
    <message id="scheduleNotSelected">
        <source>scheduleNotSelected</source>
        <translation>Tarih seçilmedi</translation>
    </message>
    <message id="scheduleQueuedSnack">
        <source>scheduleQueuedSnack</source>
        <translation>%1 mesaj ileri tarihe planlandı</translation>
    </message>
    <message id="scheduleRequiredError">
        <source>scheduleRequiredError</source>
        <translation>İleri tarihli gönderim için önce bir tarih seçin.</translation>
    </message>
    <message id="scheduleSectionTitle">
        <source>scheduleSectionTitle</source>
        <translation>Gönderim Zamanı</translation>
    </message>
    <message id="scheduleSelectButton">
        <source>scheduleSelectButton</source>
        <translation>Tarih Seç</translation>
    </message>
    <message id="scheduleSubmitDefault">
        <source>scheduleSubmitDefault</source>
        <translation>Planla</translation>
    </message>
    <message id="scheduleSubmitWithCount">
        <source>scheduleSubmitWithCount</source>
        <translation>%1 alıcı için planla</translation>
    </message>
    <message id="scheduleTooSoonError">
        <source>scheduleTooSoonError</source>
        <translation>Planlanan zaman en az 1 dakika sonrası olmalıdır.</translation>
    </message>
    <message id="scheduledCancelConfirmBody">
        <source>scheduledCancelConfirmBody</source>
        <translation>Bu işlem geri alınamaz. Mesaj kuyruktan kaldırılacak ve rezerve edilen krediler iade edilecek.</translation>
    </message>
    <message id="scheduledCancelConfirmTitle">
        <source>scheduledCancelConfirmTitle</source>
        <translation>Bu ileri tarihli mesaj iptal edilsin mi?</translation>
    </message>
    <message id="scheduledCancelSuccess">
        <source>scheduledCancelSuccess</source>
        <translation>İleri tarihli mesaj iptal edildi</translation>
    </message>
    <message id="scheduledCancelSuccessWithCredits">
        <source>scheduledCancelSuccessWithCredits</source>
        <translation>İleri tarihli mesaj iptal edildi. %1 kredi iade edildi.</translation>
    </message>
    <message id="scheduledCancelTooltip">
        <source>scheduledCancelTooltip</source>
        <translation>İptal Et</translation>
    </message>
    <message id="scheduledEditBodyLabel">
        <source>scheduledEditBodyLabel</source>
        <translation>Mesaj Metni</translation>
    </message>
    <message id="scheduledEditRunAtLabel">
        <source>scheduledEditRunAtLabel</source>
        <translation>Gönderim zamanı</translation>
    </message>
    <message id="scheduledEditSuccess">
        <source>scheduledEditSuccess</source>
        <translation>İleri tarihli mesaj güncellendi</translation>
    </message>
    <message id="scheduledEditTitle">
        <source>scheduledEditTitle</source>
        <translation>İleri Tarihli Mesajı Düzenle</translation>
    </message>
    <message id="scheduledEmptyHint">
        <source>scheduledEmptyHint</source>
        <translation>Mesaj planlamak için SMS Gönder ekranındaki İleri Tarihe Planla seçeneğini kullanın.</translation>
    </message>
    <message id="scheduledEmptyTitle">
        <source>scheduledEmptyTitle</source>
        <translation>Bu filtrede ileri tarihli mesaj yok</translation>
    </message>
    <message id="scheduledFilterAll">
        <source>scheduledFilterAll</source>
        <translation>Hepsi</translation>
    </message>
    <message id="scheduledPartsLabel">
        <source>scheduledPartsLabel</source>
        <translation>%1 parça</translation>
    </message>
    <message id="scheduledRecipientsLabel">
        <source>scheduledRecipientsLabel</source>
        <translation>%1 alıcı</translation>
    </message>
    <message id="scheduledStatCancelled">
        <source>scheduledStatCancelled</source>
        <translation>İPTAL</translation>
    </message>
    <message id="scheduledStatFired">
        <source>scheduledStatFired</source>
        <translation>GÖNDERİLDİ</translation>
    </message>
    <message id="scheduledStatPending">
        <source>scheduledStatPending</source>
        <translation>BEKLEYEN</translation>
    </message>
    <message id="scheduledStatusPending">
        <source>scheduledStatusPending</source>
        <translation>Bekliyor</translation>
    </message>
    <message id="sectionMonthlyChartEmpty">
        <source>sectionMonthlyChartEmpty</source>
        <translation>Henüz mesaj gönderilmedi</translation>
    </message>
    <message id="sectionMonthlyChartTitle">
        <source>sectionMonthlyChartTitle</source>
        <translation>Son 12 Ay - Mesaj Hacmi</translation>
    </message>
    <message id="sectionQuickActionsTitle">
        <source>sectionQuickActionsTitle</source>
        <translation>Hızlı İşlemler</translation>
    </message>
    <message id="sectionStatusBreakdownTitle">
        <source>sectionStatusBreakdownTitle</source>
        <translation>Durum Dağılımı</translation>
    </message>
    <message id="sendSmsAllFailedSnack">
        <source>sendSmsAllFailedSnack</source>
        <translation>Hiçbir mesaj gönderilemedi</translation>
    </message>
    <message id="sendSmsBalanceWarning">
        <source>sendSmsBalanceWarning</source>
        <translation>Bakiyeniz yetersiz. Mevcut: %1 parça, gerekli: %2 parça</translation>
    </message>
    <message id="sendSmsCharLimit">
        <source>sendSmsCharLimit</source>
        <translation>Sınır: %1</translation>
    </message>
    <message id="sendSmsCharUnit">
        <source>sendSmsCharUnit</source>
        <translation>karakter</translation>
    </message>
    <message id="sendSmsLegalNoticeAdd">
        <source>sendSmsLegalNoticeAdd</source>
        <translation>Ret bildirimi ekle</translation>
    </message>
    <message id="sendSmsLegalNoticeAdded">
        <source>sendSmsLegalNoticeAdded</source>
        <translation>Ret bildirimi eklendi</translation>
    </message>
    <message id="sendSmsMessageLabel">
        <source>sendSmsMessageLabel</source>
        <translation>Mesaj metni</translation>
    </message>
    <message id="sendSmsMessagePlaceholder">
        <source>sendSmsMessagePlaceholder</source>
        <translation>Mesajınızı buraya yazın...</translation>
    </message>
    <message id="sendSmsMessageRequired">
        <source>sendSmsMessageRequired</source>
        <translation>Mesaj metni boş olamaz</translation>
    </message>
    <message id="sendSmsPartsUnit">
        <source>sendSmsPartsUnit</source>
        <translation>parça</translation>
    </message>
    <message id="sendSmsPickFromContacts">
        <source>sendSmsPickFromContacts</source>
        <translation>Rehberden Ekle</translation>
    </message>
    <message id="sendSmsRecipientsCount">
        <source>sendSmsRecipientsCount</source>
        <translation>%1 alıcı bulundu</translation>
    </message>
    <message id="sendSmsRecipientsHint">
        <source>sendSmsRecipientsHint</source>
        <translation>Her satıra bir numara ya da virgül/boşlukla ayırarak yazın</translation>
    </message>
    <message id="sendSmsRecipientsLabel">
        <source>sendSmsRecipientsLabel</source>
        <translation>Alıcılar</translation>
    </message>
    <message id="sendSmsRecipientsPlaceholder">
        <source>sendSmsRecipientsPlaceholder</source>
        <translation>5xxxxxxxxx
5xxxxxxxxx, 5xxxxxxxxx</translation>
    </message>
    <message id="sendSmsRecipientsRequired">
        <source>sendSmsRecipientsRequired</source>
        <translation>En az bir alıcı ekleyin</translation>
    </message>
    <message id="sendSmsSenderDefaultHint">
        <source>sendSmsSenderDefaultHint</source>
        <translation>Şirketinizin varsayılan gönderici adını kullanmak için boş bırakın.</translation>
    </message>
    <message id="sendSmsSenderHint">
        <source>sendSmsSenderHint</source>
        <translation>BTK onaylı kısa başlık (en fazla 11 karakter, harf+rakam)</translation>
    </message>
    <message id="sendSmsSenderLabel">
        <source>sendSmsSenderLabel</source>
        <translation>Gönderici Adı</translation>
    </message>
    <message id="sendSmsSenderPlaceholder">
        <source>sendSmsSenderPlaceholder</source>
        <translation>Örnek: KALVENTO</translation>
    </message>
    <message id="sendSmsSubmitDefault">
        <source>sendSmsSubmitDefault</source>
        <translation>Gönder</translation>
    </message>
    <message id="sendSmsSubmitWithCount">
        <source>sendSmsSubmitWithCount</source>
        <translation>%1 alıcıya gönder</translation>
    </message>
    <message id="sendSmsSubtitle">
        <source>sendSmsSubtitle</source>
        <translation>Kullanılabilir bakiyeniz: %1 parça</translation>
    </message>
    <message id="sendSmsSuccessSnack">
        <source>sendSmsSuccessSnack</source>
        <translation>%1 mesaj kuyruğa alındı</translation>
    </message>
    <message id="sendSmsSummaryBalance">
        <source>sendSmsSummaryBalance</source>
        <translation>Mevcut bakiye:</translation>
    </message>
    <message id="sendSmsSummaryParts">
        <source>sendSmsSummaryParts</source>
        <translation>%1 parça</translation>
    </message>
    <message id="sendSmsSummaryTotal">
        <source>sendSmsSummaryTotal</source>
        <translation>Düşülecek toplam:</translation>
    </message>
    <message id="sendSmsTooManyRecipients">
        <source>sendSmsTooManyRecipients</source>
        <translation>Tek gönderimde en fazla %1 alıcı olabilir. Daha büyük listeler için Toplu SMS bölümünü kullanın.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Oturumunuzun süresi doldu. Güvenliğiniz için lütfen yeniden giriş yapın.</translation>
    </message>
    <message id="sessionExpiresSoon">
        <source>sessionExpiresSoon</source>
        <translation>Güvenliğiniz için oturumunuz birkaç gün içinde sona erecek. Sona erdiğinde yeniden giriş yapmanız istenecek.</translation>
    </message>
    <message id="settingsAlertAdminOnly">
        <source>settingsAlertAdminOnly</source>
        <translation>Bu ayarları yalnızca yöneticiler değiştirebilir.</translation>
    </message>
    <message id="settingsAlertEmailsHint">
        <source>settingsAlertEmailsHint</source>
        <translation>Virgülle ayrılmış (en fazla 5 adres)</translation>
    </message>
    <message id="settingsAlertEmailsLabel">
        <source>settingsAlertEmailsLabel</source>
        <translation>Bildirim E-postaları</translation>
    </message>
    <message id="settingsAlertSaved">
        <source>settingsAlertSaved</source>
        <translation>Bakiye uyarısı ayarları güncellendi</translation>
    </message>
    <message id="settingsAlertTest">
        <source>settingsAlertTest</source>
        <translation>Test Uyarısı</translation>
    </message>
    <message id="settingsAlertTestQueued">
        <source>settingsAlertTestQueued</source>
        <translation>Test uyarısı kuyruğa alındı</translation>
    </message>
    <message id="settingsAlertThresholdInvalid">
        <source>settingsAlertThresholdInvalid</source>
        <translation>“%1” bir tam sayı değil.</translation>
    </message>
    <message id="settingsAlertThresholdsHint">
        <source>settingsAlertThresholdsHint</source>
        <translation>Virgülle ayrılmış (1-5 değer). Örnek: 500, 100</translation>
    </message>
    <message id="settingsAlertThresholdsLabel">
        <source>settingsAlertThresholdsLabel</source>
        <translation>Bakiye Eşikleri</translation>
    </message>
    <message id="settingsAlertThresholdsRequired">
        <source>settingsAlertThresholdsRequired</source>
        <translation>En az bir eşik değeri girin</translation>
    </message>
    <message id="settingsKvkkConfirmBody">
        <source>settingsKvkkConfirmBody</source>
        <translation>Onayın geri alınması hesap hizmetlerini ve raporlamayı etkileyecektir.</translation>
    </message>
    <message id="settingsKvkkConfirmTitle">
        <source>settingsKvkkConfirmTitle</source>
        <translation>Geri alma talebi gönderilsin mi?</translation>
    </message>
    <message id="settingsKvkkConfirmYes">
        <source>settingsKvkkConfirmYes</source>
        <translation>Talebi Gönder</translation>
    </message>
    <message id="settingsKvkkConsentAt">
        <source>settingsKvkkConsentAt</source>
        <translation>Onay tarihi</translation>
    </message>
    <message id="settingsKvkkConsentNone">
        <source>settingsKvkkConsentNone</source>
        <translation>Henüz onay kaydı bulunamadı</translation>
    </message>
    <message id="settingsKvkkConsentTitle">
        <source>settingsKvkkConsentTitle</source>
        <translation>Gizlilik / KVKK Onayı Verildi</translation>
    </message>
    <message id="settingsKvkkReasonHint">
        <source>settingsKvkkReasonHint</source>
        <translation>Nedeni kısaca açıklayın (en fazla 500 karakter)</translation>
    </message>
    <message id="settingsKvkkReasonLabel">
        <source>settingsKvkkReasonLabel</source>
        <translation>Neden (isteğe bağlı)</translation>
    </message>
    <message id="settingsKvkkRevokeBody">
        <source>settingsKvkkRevokeBody</source>
        <translation>Verdiğiniz KVKK / gizlilik onayını geri almak için aşağıdaki formu doldurun. Talebiniz 10 iş günü içinde işleme alınır.</translation>
    </message>
    <message id="settingsKvkkRevokeTitle">
        <source>settingsKvkkRevokeTitle</source>
        <translation>Onayımı Geri Al</translation>
    </message>
    <message id="settingsKvkkSent">
        <source>settingsKvkkSent</source>
        <translation>Talebiniz alındı</translation>
    </message>
    <message id="settingsKvkkSubmit">
        <source>settingsKvkkSubmit</source>
        <translation>Geri Alma Talebi Gönder</translation>
    </message>
    <message id="settingsPasswordConfirm">
        <source>settingsPasswordConfirm</source>
        <translation>Yeni Şifre (Tekrar)</translation>
    </message>
    <message id="settingsPasswordCurrent">
        <source>settingsPasswordCurrent</source>
        <translation>Mevcut Şifre</translation>
    </message>
    <message id="settingsPasswordHide">
        <source>settingsPasswordHide</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message id="settingsPasswordIntro">
        <source>settingsPasswordIntro</source>
        <translation>Mevcut şifrenizi girin ve en az 12 karakterden oluşan yeni bir şifre belirleyin.</translation>
    </message>
    <message id="settingsPasswordMin12">
        <source>settingsPasswordMin12</source>
        <translation>En az 12 karakter olmalıdır</translation>
    </message>
    <message id="settingsPasswordMismatch">
        <source>settingsPasswordMismatch</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message id="settingsPasswordNew">
        <source>settingsPasswordNew</source>
        <translation>Yeni Şifre</translation>
    </message>
    <message id="settingsPasswordRequired">
        <source>settingsPasswordRequired</source>
        <translation>Bu alan zorunludur</translation>
    </message>
    <message id="settingsPasswordSave">
        <source>settingsPasswordSave</source>
        <translation>Şifreyi Güncelle</translation>
    </message>
    <message id="settingsPasswordSaved">
        <source>settingsPasswordSaved</source>
        <translation>Şifre güncellendi</translation>
    </message>
    <message id="settingsPasswordShow">
        <source>settingsPasswordShow</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message id="settingsProfileDefaultOriginator">
        <source>settingsProfileDefaultOriginator</source>
        <translation>Varsayılan Gönderici Adı</translation>
    </message>
    <message id="settingsProfileDefaultOriginatorHint">
        <source>settingsProfileDefaultOriginatorHint</source>
        <translation>BTK onaylı (en fazla 11 karakter)</translation>
    </message>
    <message id="settingsProfileName">
        <source>settingsProfileName</source>
        <translation>Ad Soyad</translation>
    </message>
    <message id="settingsProfileNameRequired">
        <source>settingsProfileNameRequired</source>
        <translation>Ad en az 2 karakter olmalıdır</translation>
    </message>
    <message id="settingsProfileSaved">
        <source>settingsProfileSaved</source>
        <translation>Profil güncellendi</translation>
    </message>
    <message id="settingsProfileTenantName">
        <source>settingsProfileTenantName</source>
        <translation>Kurum Adı</translation>
    </message>
    <message id="settingsProfileTenantSection">
        <source>settingsProfileTenantSection</source>
        <translation>Kurum / Hesap Ayarları</translation>
    </message>
    <message id="settingsProfileWebhookUrl">
        <source>settingsProfileWebhookUrl</source>
        <translation>Webhook URL</translation>
    </message>
    <message id="settingsTabBalanceAlert">
        <source>settingsTabBalanceAlert</source>
        <translation>Bakiye Uyarısı</translation>
    </message>
    <message id="settingsTabKvkk">
        <source>settingsTabKvkk</source>
        <translation>Gizlilik</translation>
    </message>
    <message id="settingsTabProfile">
        <source>settingsTabProfile</source>
        <translation>Profil</translation>
    </message>
    <message id="signInInterrupted">
        <source>signInInterrupted</source>
        <translation>Bağlantı kesildiği için giriş tamamlanamadı. Lütfen internet bağlantınızı kontrol edip yeniden giriş yapın.</translation>
    </message>
    <message id="signInStorageFailed">
        <source>signInStorageFailed</source>
        <translation>Oturum bilgileriniz bu cihazda saklanamadığı için giriş tamamlanamadı. Lütfen cihazınızın güvenlik ayarlarını (ekran kilidi, depolama izni) kontrol edip tekrar deneyin.</translation>
    </message>
    <message id="keyringMissingTitle">
        <source>keyringMissingTitle</source>
        <translation>Bu masaüstünde anahtarlık yok</translation>
    </message>
    <message id="keyringMissingBody">
        <source>keyringMissingBody</source>
        <translation>Kalvento oturumunuzu masaüstünün anahtarlığında (Secret Service) saklar; bu masaüstünde ise anahtarlık yok. Açılışlar arasında oturumunuzun açık kalması için bir anahtarlık kurun, örneğin GNOME Keyring, Secret Service tümleştirmesiyle KeePassXC ya da KWallet; ardından Kalvento'yu yeniden başlatın.</translation>
    </message>
    <message id="keyringRunOnlyOffer">
        <source>keyringRunOnlyOffer</source>
        <translation>Dilerseniz yalnızca Kalvento kapanana kadar oturumunuz açık kalabilir: oturumunuz yalnızca bellekte tutulur, hiçbir yere yazılmaz ve bir sonraki açılışta yeniden giriş yaparsınız.</translation>
    </message>
    <message id="keyringRunOnlyAccept">
        <source>keyringRunOnlyAccept</source>
        <translation>Kapanana kadar oturumu açık tut</translation>
    </message>
    <message id="keyringRunOnlyDecline">
        <source>keyringRunOnlyDecline</source>
        <translation>Şimdi değil</translation>
    </message>
    <message id="keyringRunOnlyNote">
        <source>keyringRunOnlyNote</source>
        <translation>Oturumunuz yalnızca Kalvento kapanana kadar bellekte tutuluyor. Bir sonraki açılışta yeniden giriş yapacaksınız.</translation>
    </message>
    <message id="smsDetailCost">
        <source>smsDetailCost</source>
        <translation>Maliyet</translation>
    </message>
    <message id="smsDetailCreated">
        <source>smsDetailCreated</source>
        <translation>Oluşturulma</translation>
    </message>
    <message id="smsDetailEncoding">
        <source>smsDetailEncoding</source>
        <translation>Kodlama</translation>
    </message>
    <message id="smsDetailGateway">
        <source>smsDetailGateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message id="smsDetailMasked">
        <source>smsDetailMasked</source>
        <translation>Maskeli</translation>
    </message>
    <message id="smsDetailNoRecipients">
        <source>smsDetailNoRecipients</source>
        <translation>Alıcı bulunamadı</translation>
    </message>
    <message id="smsDetailRecipients">
        <source>smsDetailRecipients</source>
        <translation>%1 alıcı</translation>
    </message>
    <message id="smsRulesDeleteBody">
        <source>smsRulesDeleteBody</source>
        <translation>'%1' kuralı silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="smsRulesDeleteSuccess">
        <source>smsRulesDeleteSuccess</source>
        <translation>Kural silindi.</translation>
    </message>
    <message id="smsRulesDeleteTitle">
        <source>smsRulesDeleteTitle</source>
        <translation>Kural silinsin mi?</translation>
    </message>
    <message id="smsRulesEmpty">
        <source>smsRulesEmpty</source>
        <translation>Henüz SMS kuralı yok</translation>
    </message>
    <message id="smsRulesEmptyHint">
        <source>smsRulesEmptyHint</source>
        <translation>Doktorların hafta içi / hafta sonu / öğle arası saatlerini tanımlayın.</translation>
    </message>
    <message id="smsRulesFieldEnd">
        <source>smsRulesFieldEnd</source>
        <translation>Bitiş</translation>
    </message>
    <message id="smsRulesFieldGenderFilter">
        <source>smsRulesFieldGenderFilter</source>
        <translation>Cinsiyet filtresi</translation>
    </message>
    <message id="smsRulesFieldInnerLines">
        <source>smsRulesFieldInnerLines</source>
        <translation>İç hat sayısı</translation>
    </message>
    <message id="smsRulesFieldLunchActive">
        <source>smsRulesFieldLunchActive</source>
        <translation>Öğle arası var</translation>
    </message>
    <message id="smsRulesFieldName">
        <source>smsRulesFieldName</source>
        <translation>Kural adı</translation>
    </message>
    <message id="smsRulesFieldOuterLines">
        <source>smsRulesFieldOuterLines</source>
        <translation>Dış hat sayısı</translation>
    </message>
    <message id="smsRulesFieldStart">
        <source>smsRulesFieldStart</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="smsRulesFormEditTitle">
        <source>smsRulesFormEditTitle</source>
        <translation>Kuralı Düzenle</translation>
    </message>
    <message id="smsRulesFormNewTitle">
        <source>smsRulesFormNewTitle</source>
        <translation>Yeni SMS Kuralı</translation>
    </message>
    <message id="smsRulesGenderFemale">
        <source>smsRulesGenderFemale</source>
        <translation>Yalnızca kadınlar</translation>
    </message>
    <message id="smsRulesGenderHint">
        <source>smsRulesGenderHint</source>
        <translation>'Yalnızca' seçilirse cinsiyeti belirtilmemiş kişiler hariç tutulur.</translation>
    </message>
    <message id="smsRulesGenderMale">
        <source>smsRulesGenderMale</source>
        <translation>Yalnızca erkekler</translation>
    </message>
    <message id="smsRulesLinesLabel">
        <source>smsRulesLinesLabel</source>
        <translation>Dış hat: %1 | İç hat: %2</translation>
    </message>
    <message id="smsRulesLunchLabel">
        <source>smsRulesLunchLabel</source>
        <translation>Öğle arası: %1</translation>
    </message>
    <message id="smsRulesNew">
        <source>smsRulesNew</source>
        <translation>Yeni Kural</translation>
    </message>
    <message id="smsRulesSaturdayLabel">
        <source>smsRulesSaturdayLabel</source>
        <translation>Cumartesi: %1</translation>
    </message>
    <message id="smsRulesSectionSaturday">
        <source>smsRulesSectionSaturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message id="smsRulesSectionSunday">
        <source>smsRulesSectionSunday</source>
        <translation>Pazar</translation>
    </message>
    <message id="smsRulesSectionWeekday">
        <source>smsRulesSectionWeekday</source>
        <translation>Hafta içi</translation>
    </message>
    <message id="smsRulesSundayLabel">
        <source>smsRulesSundayLabel</source>
        <translation>Pazar: %1</translation>
    </message>
    <message id="smsRulesWeekdayLabel">
        <source>smsRulesWeekdayLabel</source>
        <translation>Hafta içi: %1</translation>
    </message>
    <message id="statusCancelled">
        <source>statusCancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="statusDelivered">
        <source>statusDelivered</source>
        <translation>İletildi</translation>
    </message>
    <message id="statusQueued">
        <source>statusQueued</source>
        <translation>Sırada</translation>
    </message>
    <message id="templatesCardActive">
        <source>templatesCardActive</source>
        <translation>AKTİF</translation>
    </message>
    <message id="templatesCardInactive">
        <source>templatesCardInactive</source>
        <translation>PASİF</translation>
    </message>
    <message id="templatesCharCount">
        <source>templatesCharCount</source>
        <translation>%1 / %2 karakter</translation>
    </message>
    <message id="templatesCreatedSnack">
        <source>templatesCreatedSnack</source>
        <translation>Şablon oluşturuldu</translation>
    </message>
    <message id="templatesDeleteBody">
        <source>templatesDeleteBody</source>
        <translation>"%1" şablonu silinecek. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="templatesDeleteTitle">
        <source>templatesDeleteTitle</source>
        <translation>Şablon silinsin mi?</translation>
    </message>
    <message id="templatesDeletedSnack">
        <source>templatesDeletedSnack</source>
        <translation>Şablon silindi</translation>
    </message>
    <message id="templatesDetectedVars">
        <source>templatesDetectedVars</source>
        <translation>Bulunan değişkenler:</translation>
    </message>
    <message id="templatesEditTitle">
        <source>templatesEditTitle</source>
        <translation>Şablonu Düzenle</translation>
    </message>
    <message id="templatesEmpty">
        <source>templatesEmpty</source>
        <translation>Henüz şablon yok</translation>
    </message>
    <message id="templatesEncodingLabel">
        <source>templatesEncodingLabel</source>
        <translation>Kodlama:</translation>
    </message>
    <message id="templatesFieldBody">
        <source>templatesFieldBody</source>
        <translation>Mesaj Metni</translation>
    </message>
    <message id="templatesFieldBodyHint">
        <source>templatesFieldBodyHint</source>
        <translation>Değişkenler için çift süslü parantez kullanın (örnek: ad, soyad)</translation>
    </message>
    <message id="templatesFieldIsActiveHint">
        <source>templatesFieldIsActiveHint</source>
        <translation>Pasif şablonlar SMS Gönder ekranında gösterilmez</translation>
    </message>
    <message id="templatesFieldName">
        <source>templatesFieldName</source>
        <translation>Şablon adı</translation>
    </message>
    <message id="templatesNewButton">
        <source>templatesNewButton</source>
        <translation>Yeni Şablon</translation>
    </message>
    <message id="templatesSavedSnack">
        <source>templatesSavedSnack</source>
        <translation>Şablon kaydedildi</translation>
    </message>
    <message id="templatesSearchHint">
        <source>templatesSearchHint</source>
        <translation>Ad veya metin ara...</translation>
    </message>
    <message id="templatesSendWith">
        <source>templatesSendWith</source>
        <translation>Bu şablonla gönder</translation>
    </message>
    <message id="templatesStatInactive">
        <source>templatesStatInactive</source>
        <translation>Pasif</translation>
    </message>
    <message id="templatesStatusInactive">
        <source>templatesStatusInactive</source>
        <translation>Pasif</translation>
    </message>
    <message id="twoFactorCodeLabel">
        <source>twoFactorCodeLabel</source>
        <translation>Doğrulama kodu</translation>
    </message>
    <message id="twoFactorInvalidCode">
        <source>twoFactorInvalidCode</source>
        <translation>Kod doğrulanamadı. Lütfen kontrol edin; süresi dolduysa girişe dönüp tekrar deneyin.</translation>
    </message>
    <message id="twoFactorPrompt">
        <source>twoFactorPrompt</source>
        <translation>Doğrulama uygulamanızdaki 6 haneli kodu girin</translation>
    </message>
    <message id="twoFactorRecoveryLabel">
        <source>twoFactorRecoveryLabel</source>
        <translation>Kurtarma kodu</translation>
    </message>
    <message id="twoFactorRecoveryPrompt">
        <source>twoFactorRecoveryPrompt</source>
        <translation>Daha önce kaydettiğiniz kurtarma kodlarından birini girin</translation>
    </message>
    <message id="twoFactorSetupNotice">
        <source>twoFactorSetupNotice</source>
        <translation>Hesabınız için iki adımlı doğrulama zorunlu ancak henüz kurulmadı. Web panelinden birkaç dakikada kurabilir, ardından uygulamaya yeniden giriş yapabilirsiniz.</translation>
    </message>
    <message id="twoFactorSetupOpenWeb">
        <source>twoFactorSetupOpenWeb</source>
        <translation>Web panelinde kur</translation>
    </message>
    <message id="twoFactorSubmit">
        <source>twoFactorSubmit</source>
        <translation>Doğrula</translation>
    </message>
    <message id="twoFactorTitle">
        <source>twoFactorTitle</source>
        <translation>İki adımlı doğrulama</translation>
    </message>
    <message id="twoFactorUseRecovery">
        <source>twoFactorUseRecovery</source>
        <translation>Kurtarma kodu kullan</translation>
    </message>
    <message id="twoFactorUseTotp">
        <source>twoFactorUseTotp</source>
        <translation>Doğrulama uygulamanızdaki kodu kullan</translation>
    </message>
    <message id="updateAvailableBody">
        <source>updateAvailableBody</source>
        <translation>Kalvento %1 yayınlandı. Yeni özellikler ve düzeltmeler için güncellemenizi öneririz.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>updateAvailableTitle</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message id="updateCopyLink">
        <source>updateCopyLink</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message id="updateLater">
        <source>updateLater</source>
        <translation>Daha Sonra Hatırlat</translation>
    </message>
    <message id="updateLinkCopied">
        <source>updateLinkCopied</source>
        <translation>Adres kopyalandı.</translation>
    </message>
    <message id="updateNow">
        <source>updateNow</source>
        <translation>Şimdi Güncelle</translation>
    </message>
    <message id="updateOpenFailed">
        <source>updateOpenFailed</source>
        <translation>İndirme sayfası açılamadı. Yeni sürümü indirmek için aşağıdaki adresi tarayıcınıza yapıştırabilirsiniz.</translation>
    </message>
    <message id="updateReleaseNotes">
        <source>updateReleaseNotes</source>
        <translation>Yenilikler:</translation>
    </message>
    <message id="waQrConfirmStop">
        <source>waQrConfirmStop</source>
        <translation>WhatsApp bağlantısı sonlandırılacak. Onaylıyor musunuz?</translation>
    </message>
    <message id="waQrConnect">
        <source>waQrConnect</source>
        <translation>QR Oluştur</translation>
    </message>
    <message id="waQrConnectedOk">
        <source>waQrConnectedOk</source>
        <translation>Bağlantı aktif</translation>
    </message>
    <message id="waQrCurrentStatus">
        <source>waQrCurrentStatus</source>
        <translation>Bağlantı durumu</translation>
    </message>
    <message id="waQrDisconnect">
        <source>waQrDisconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message id="waQrErrorBadSession">
        <source>waQrErrorBadSession</source>
        <translation>Oturum verisi bozuk. Lütfen QR kodunu yeniden okutun.</translation>
    </message>
    <message id="waQrErrorConflict">
        <source>waQrErrorConflict</source>
        <translation>Aynı numara başka bir cihazda WhatsApp Web olarak açıldı. Diğer oturumu kapatıp yeniden bağlanın.</translation>
    </message>
    <message id="waQrErrorConnectionClosed">
        <source>waQrErrorConnectionClosed</source>
        <translation>Bağlantı geçici olarak koptu. Otomatik olarak yeniden bağlanılıyor.</translation>
    </message>
    <message id="waQrErrorConnectionTimeout">
        <source>waQrErrorConnectionTimeout</source>
        <translation>Bağlantı zaman aşımına uğradı. Sistem yeniden bağlanıyor.</translation>
    </message>
    <message id="waQrErrorForbidden">
        <source>waQrErrorForbidden</source>
        <translation>WhatsApp hesabınız erişimi reddetti.</translation>
    </message>
    <message id="waQrErrorLoggedOut">
        <source>waQrErrorLoggedOut</source>
        <translation>WhatsApp oturumu telefonunuzdan kapatıldı veya hesap askıya alındı. Lütfen QR kodunu yeniden okutun.</translation>
    </message>
    <message id="waQrErrorMultideviceMismatch">
        <source>waQrErrorMultideviceMismatch</source>
        <translation>Çoklu cihaz uyumsuzluğu. Lütfen WhatsApp'ı güncelleyin.</translation>
    </message>
    <message id="waQrErrorQrExpired">
        <source>waQrErrorQrExpired</source>
        <translation>QR kodunun süresi doldu. Yeni bir kod oluşturun.</translation>
    </message>
    <message id="waQrErrorRestartRequired">
        <source>waQrErrorRestartRequired</source>
        <translation>WhatsApp oturumunun yeniden başlatılması gerekiyor.</translation>
    </message>
    <message id="waQrErrorUnknown">
        <source>waQrErrorUnknown</source>
        <translation>Bilinmeyen bir bağlantı hatası oluştu.</translation>
    </message>
    <message id="waQrHowto1">
        <source>waQrHowto1</source>
        <translation>Telefonunuzda WhatsApp &gt; Bağlı Cihazlar bölümünü açın.</translation>
    </message>
    <message id="waQrHowto2">
        <source>waQrHowto2</source>
        <translation>Cihaz Bağla'ya dokunun.</translation>
    </message>
    <message id="waQrHowto3">
        <source>waQrHowto3</source>
        <translation>Bu ekrandaki QR kodunu okutun.</translation>
    </message>
    <message id="waQrHowtoTitle">
        <source>waQrHowtoTitle</source>
        <translation>Nasıl bağlanırım?</translation>
    </message>
    <message id="waQrLoading">
        <source>waQrLoading</source>
        <translation>QR kodu hazırlanıyor...</translation>
    </message>
    <message id="waQrPhone">
        <source>waQrPhone</source>
        <translation>Numara</translation>
    </message>
    <message id="waQrScanInstructions">
        <source>waQrScanInstructions</source>
        <translation>QR kodunu telefonunuzdaki WhatsApp ile okutun</translation>
    </message>
    <message id="waQrStatusBanned">
        <source>waQrStatusBanned</source>
        <translation>Engellendi</translation>
    </message>
    <message id="waQrStatusConnected">
        <source>waQrStatusConnected</source>
        <translation>Bağlı</translation>
    </message>
    <message id="waQrStatusDisconnected">
        <source>waQrStatusDisconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message id="waQrStatusNone">
        <source>waQrStatusNone</source>
        <translation>Bağlı değil</translation>
    </message>
    <message id="waQrStatusPending">
        <source>waQrStatusPending</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message id="waQrStatusQrReady">
        <source>waQrStatusQrReady</source>
        <translation>Okutma bekleniyor</translation>
    </message>
    <message id="waQrSubtitle">
        <source>waQrSubtitle</source>
        <translation>QR kodunu telefonunuzla okutun; mesajlar kişisel hesabınızdan gönderilecek.</translation>
    </message>
    <message id="waQrTitle">
        <source>waQrTitle</source>
        <translation>WhatsApp QR Kod Eşleştirme</translation>
    </message>
    <message id="weekdayFri">
        <source>weekdayFri</source>
        <translation>Cum</translation>
    </message>
    <message id="weekdayMon">
        <source>weekdayMon</source>
        <translation>Pzt</translation>
    </message>
    <message id="weekdaySat">
        <source>weekdaySat</source>
        <translation>Cmt</translation>
    </message>
    <message id="weekdaySun">
        <source>weekdaySun</source>
        <translation>Paz</translation>
    </message>
    <message id="weekdayThu">
        <source>weekdayThu</source>
        <translation>Per</translation>
    </message>
    <message id="weekdayTue">
        <source>weekdayTue</source>
        <translation>Sal</translation>
    </message>
    <message id="weekdayWed">
        <source>weekdayWed</source>
        <translation>Çar</translation>
    </message>
    <message id="commonOk">
        <source>commonOk</source>
        <translation>Tamam</translation>
    </message>
    <message id="localePickerTitle">
        <source>localePickerTitle</source>
        <translation>Dil / Language</translation>
    </message>
    <message id="scheduleTimePickerHelp">
        <source>scheduleTimePickerHelp</source>
        <translation>Gönderim Saati</translation>
    </message>
    <message id="timePickerHour">
        <source>timePickerHour</source>
        <translation>Saat</translation>
    </message>
    <message id="timePickerMinute">
        <source>timePickerMinute</source>
        <translation>Dakika</translation>
    </message>
    <message id="bulkCancelButton">
        <source>bulkCancelButton</source>
        <translation>Kampanyayı iptal et</translation>
    </message>
    <message id="bulkCancelConfirmYes">
        <source>bulkCancelConfirmYes</source>
        <translation>Evet, iptal et</translation>
    </message>
    <message id="bulkDetailStatusLabel">
        <source>bulkDetailStatusLabel</source>
        <translation>Durum</translation>
    </message>
    <message id="bulkFormBodyLabel">
        <source>bulkFormBodyLabel</source>
        <translation>Mesaj metni</translation>
    </message>
    <message id="bulkFormNameLabel">
        <source>bulkFormNameLabel</source>
        <translation>Kampanya adı</translation>
    </message>
    <message id="bulkFormOriginatorLabel">
        <source>bulkFormOriginatorLabel</source>
        <translation>Gönderici Adı</translation>
    </message>
    <message id="bulkListLoadMore">
        <source>bulkListLoadMore</source>
        <translation>Daha fazla yükle</translation>
    </message>
    <message id="bulkStatusCancelled">
        <source>bulkStatusCancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="bulkStatusFailed">
        <source>bulkStatusFailed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="bulkStatusQueued">
        <source>bulkStatusQueued</source>
        <translation>Sırada</translation>
    </message>
    <message id="bulkTabNew">
        <source>bulkTabNew</source>
        <translation>Yeni Kampanya</translation>
    </message>
    <message id="smsDetailDeliveredAt">
        <source>smsDetailDeliveredAt</source>
        <translation>İletilme</translation>
    </message>
    <message id="smsDetailPartsUnit">
        <source>smsDetailPartsUnit</source>
        <translation>parça</translation>
    </message>
    <message id="smsDetailSentAt">
        <source>smsDetailSentAt</source>
        <translation>Gönderilme</translation>
    </message>
    <message id="scheduledCancelConfirmYes">
        <source>scheduledCancelConfirmYes</source>
        <translation>Evet, iptal et</translation>
    </message>
    <message id="scheduledStatusCancelled">
        <source>scheduledStatusCancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message id="scheduledStatusFired">
        <source>scheduledStatusFired</source>
        <translation>Gönderildi</translation>
    </message>
    <message id="templatesCreateButton">
        <source>templatesCreateButton</source>
        <translation>Oluştur</translation>
    </message>
    <message id="templatesFieldIsActive">
        <source>templatesFieldIsActive</source>
        <translation>Şablon aktif</translation>
    </message>
    <message id="templatesNewTitle">
        <source>templatesNewTitle</source>
        <translation>Yeni Şablon</translation>
    </message>
    <message id="templatesPartsCount">
        <source>templatesPartsCount</source>
        <translation>%1 parça</translation>
    </message>
    <message id="templatesStatActive">
        <source>templatesStatActive</source>
        <translation>Aktif</translation>
    </message>
    <message id="templatesStatTotal">
        <source>templatesStatTotal</source>
        <translation>Toplam</translation>
    </message>
    <message id="templatesStatusActive">
        <source>templatesStatusActive</source>
        <translation>Aktif</translation>
    </message>
    <message id="channelsBodyLabel">
        <source>channelsBodyLabel</source>
        <translation>Mesaj metni</translation>
    </message>
    <message id="channelsSendButton">
        <source>channelsSendButton</source>
        <translation>Gönder</translation>
    </message>
    <message id="channelsSettingsSave">
        <source>channelsSettingsSave</source>
        <translation>Kaydet</translation>
    </message>
    <message id="cardBalanceTitle">
        <source>cardBalanceTitle</source>
        <translation>Kullanılabilir Bakiye</translation>
    </message>
    <message id="cardFailedCountHint">
        <source>cardFailedCountHint</source>
        <translation>Bu ay</translation>
    </message>
    <message id="cardFailedCountUnit">
        <source>cardFailedCountUnit</source>
        <translation>mesaj</translation>
    </message>
    <message id="reportsStatusExpired">
        <source>reportsStatusExpired</source>
        <translation>Süresi doldu</translation>
    </message>
    <message id="reportsStatusFailed">
        <source>reportsStatusFailed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="reportsStatusSending">
        <source>reportsStatusSending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message id="reportsStatusSent">
        <source>reportsStatusSent</source>
        <translation>Gönderildi</translation>
    </message>
    <message id="balanceFilterAll">
        <source>balanceFilterAll</source>
        <translation>Tümü</translation>
    </message>
    <message id="paymentsFieldAdres">
        <source>paymentsFieldAdres</source>
        <translation>Adres</translation>
    </message>
    <message id="paymentsPaidClose">
        <source>paymentsPaidClose</source>
        <translation>Tamam</translation>
    </message>
    <message id="paymentsStatusCancelled">
        <source>paymentsStatusCancelled</source>
        <translation>İPTAL EDİLDİ</translation>
    </message>
    <message id="resellerActionCreate">
        <source>resellerActionCreate</source>
        <translation>Oluştur</translation>
    </message>
    <message id="resellerChildBalanceLabel">
        <source>resellerChildBalanceLabel</source>
        <translation>Bakiye</translation>
    </message>
    <message id="settingsAlertSave">
        <source>settingsAlertSave</source>
        <translation>Ayarları Kaydet</translation>
    </message>
    <message id="settingsProfileEmail">
        <source>settingsProfileEmail</source>
        <translation>E-posta</translation>
    </message>
    <message id="settingsProfileSave">
        <source>settingsProfileSave</source>
        <translation>Profili Kaydet</translation>
    </message>
    <message id="settingsTabPassword">
        <source>settingsTabPassword</source>
        <translation>Şifre</translation>
    </message>
    <message id="auditActionContactDeleted">
        <source>auditActionContactDeleted</source>
        <translation>Kişi silindi</translation>
    </message>
    <message id="auditActionScheduledMessageCancelled">
        <source>auditActionScheduledMessageCancelled</source>
        <translation>İleri tarihli mesaj iptal edildi</translation>
    </message>
    <message id="auditActionTemplateDeleted">
        <source>auditActionTemplateDeleted</source>
        <translation>Şablon silindi</translation>
    </message>
    <message id="auditFilterClear">
        <source>auditFilterClear</source>
        <translation>Filtreleri temizle</translation>
    </message>
    <message id="commonBack">
        <source>commonBack</source>
        <translation>Geri</translation>
    </message>
    <message id="commonFieldTooLong">
        <source>commonFieldTooLong</source>
        <translation>En fazla %1 karakter.</translation>
    </message>
    <message id="commonFieldNamed">
        <source>commonFieldNamed</source>
        <translation>%1: %2</translation>
    </message>
    <message id="commonMenu">
        <source>commonMenu</source>
        <translation>Menü</translation>
    </message>
    <message id="appearanceMenu">
        <source>appearanceMenu</source>
        <translation>Görünüm</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <translation>Sistemi izle</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <translation>Açık</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <translation>Koyu</translation>
    </message>
    <message id="sendSmsBalanceUnavailable">
        <source>sendSmsBalanceUnavailable</source>
        <translation>Bakiyeniz yüklenemedi; bu yüzden maliyet kontrol edilemiyor.</translation>
    </message>
    <message id="sendSmsInvalidRecipients">
        <source>sendSmsInvalidRecipients</source>
        <translation>Geçerli numara olmayan girişler (10-15 hane, isteğe bağlı +): %1 — %2</translation>
    </message>
    <message id="sendSmsConfirmLargeTitle">
        <source>sendSmsConfirmLargeTitle</source>
        <translation>Bu mesaj gönderilsin mi?</translation>
    </message>
    <message id="sendSmsConfirmLargeBody">
        <source>sendSmsConfirmLargeBody</source>
        <translation>Alıcı sayısı: %1
Mesaj başına parça: %2
Kullanılacak kredi: %3</translation>
    </message>
    <message id="sendSmsConfirmLargeAccept">
        <source>sendSmsConfirmLargeAccept</source>
        <translation>Gönder</translation>
    </message>
    <message id="bulkSummaryReading">
        <source>bulkSummaryReading</source>
        <translation>Dosya okunuyor…</translation>
    </message>
    <message id="bulkSummaryCountAfterUpload">
        <source>bulkSummaryCountAfterUpload</source>
        <translation>Alıcı sayısı dosya yüklendiğinde hesaplanır.</translation>
    </message>
    <message id="bulkSummaryUnreadable">
        <source>bulkSummaryUnreadable</source>
        <translation>Dosya burada okunamadı (%1). Hizmet dosyayı yüklendiğinde denetler.</translation>
    </message>
    <message id="bulkSummaryDuplicates">
        <source>bulkSummaryDuplicates</source>
        <translation>Çıkarılan tekrarlar: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryInvalid">
        <source>bulkSummaryInvalid</source>
        <translation>Çıkarılan geçersiz girişler: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryCredits">
        <source>bulkSummaryCredits</source>
        <translation>Kullanılacak kredi: %3 (mesaj başına %1 parça × %2 alıcı)</translation>
    </message>
    <message id="placeholdersUnfilledTitle">
        <source>placeholdersUnfilledTitle</source>
        <translation>Doldurulmamış değişkenler</translation>
    </message>
    <message id="placeholdersUnfilledBody">
        <source>placeholdersUnfilledBody</source>
        <translation>Metinde hâlâ %1 var. Bunlar doldurulmaz: alıcılar onları yazıldığı gibi okur.</translation>
    </message>
    <message id="placeholdersSendAnyway">
        <source>placeholdersSendAnyway</source>
        <translation>Yine de gönder</translation>
    </message>
    <message id="placeholdersEditText">
        <source>placeholdersEditText</source>
        <translation>Metni düzenle</translation>
    </message>
    <message id="commonReload">
        <source>commonReload</source>
        <translation>Yenile</translation>
    </message>
    <message id="sectionSwitcherTitle">
        <source>sectionSwitcherTitle</source>
        <translation>Bölüme git</translation>
    </message>
    <message id="sectionSwitcherPlaceholder">
        <source>sectionSwitcherPlaceholder</source>
        <translation>Süzmek için yazın, açmak için Enter</translation>
    </message>
    <message id="shortcutsTitle">
        <source>shortcutsTitle</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message id="shortcutSwitchSection">
        <source>shortcutSwitchSection</source>
        <translation>Bir bölüme git</translation>
    </message>
    <message id="shortcutSend">
        <source>shortcutSend</source>
        <translation>Formu gönder veya kaydet</translation>
    </message>
    <message id="shortcutSearch">
        <source>shortcutSearch</source>
        <translation>Bu bölümde ara</translation>
    </message>
    <message id="shortcutReload">
        <source>shortcutReload</source>
        <translation>Bu bölümü yenile</translation>
    </message>
    <message id="shortcutClose">
        <source>shortcutClose</source>
        <translation>İletişim kutusunu, sayfayı veya menüyü kapat</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <translation>Açılan sayfadan geri dön</translation>
    </message>
    <message id="shortcutNextField">
        <source>shortcutNextField</source>
        <translation>Sonraki veya önceki alan</translation>
    </message>
    <message id="shortcutHelp">
        <source>shortcutHelp</source>
        <translation>Bu kısayolları göster</translation>
    </message>
    <message id="activityOpen">
        <source>activityOpen</source>
        <translation>Aç</translation>
    </message>
    <message id="activityStopped">
        <source>activityStopped</source>
        <translation>Artık izlenmiyor</translation>
    </message>
    <message id="activityOpenCampaign">
        <source>activityOpenCampaign</source>
        <translation>Kampanyayı aç</translation>
    </message>
    <message id="activityCampaignUnnamed">
        <source>activityCampaignUnnamed</source>
        <translation>Kampanya #%1</translation>
    </message>
    <message id="activityWaiting">
        <source>activityWaiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message id="activityCampaignCounts">
        <source>activityCampaignCounts</source>
        <translation>%2 mesajın %1 tanesi gönderildi, %3 başarısız</translation>
    </message>
    <message id="activityCampaignEnded">
        <source>activityCampaignEnded</source>
        <translation>%1: %2 – %4 mesajın %3 tanesi gönderildi, %5 başarısız.</translation>
    </message>
    <message id="activityPaymentTitle">
        <source>activityPaymentTitle</source>
        <translation>Ödeme: %1</translation>
    </message>
    <message id="activityOpenPayments">
        <source>activityOpenPayments</source>
        <translation>Ödeme geçmişi</translation>
    </message>
    <message id="activityPaymentNoAnswer">
        <source>activityPaymentNoAnswer</source>
        <translation>Henüz sonuç yok – ödeme geçmişine bakın.</translation>
    </message>
    <message id="activityPaymentNotPaidTitle">
        <source>activityPaymentNotPaidTitle</source>
        <translation>Ödeme tamamlanmadı</translation>
    </message>
    <message id="activityExporting">
        <source>activityExporting</source>
        <translation>Dışa aktarılıyor…</translation>
    </message>
    <message id="activityExportRows">
        <source>activityExportRows</source>
        <translation>Yazılan satır: %1</translation>
    </message>
    <message id="activityOpenFolder">
        <source>activityOpenFolder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message id="activityExportSaved">
        <source>activityExportSaved</source>
        <translation>Dışa aktarma kaydedildi</translation>
    </message>
    <message id="activityExportSavedBody">
        <source>activityExportSavedBody</source>
        <translation>%1 kaydedildi (satır: %2).</translation>
    </message>
    <message id="activityExportFailed">
        <source>activityExportFailed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message id="activityExportMessagesTitle">
        <source>activityExportMessagesTitle</source>
        <translation>Mesaj geçmişi dışa aktarımı</translation>
    </message>
    <message id="activityExportReportTitle">
        <source>activityExportReportTitle</source>
        <translation>Rapor dışa aktarımı</translation>
    </message>
    <message id="activityExportAuditTitle">
        <source>activityExportAuditTitle</source>
        <translation>Denetim kaydı dışa aktarımı</translation>
    </message>
    <message id="activityUploaded">
        <source>activityUploaded</source>
        <translation>Yüklendi</translation>
    </message>
    <message id="activityUploadFailed">
        <source>activityUploadFailed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message id="activityUploadFailedBody">
        <source>activityUploadFailedBody</source>
        <translation>%1 kampanyası oluşturulmadı: %2</translation>
    </message>
    <message id="activitiesStillRunning" numerus="yes">
        <source>activitiesStillRunning</source>
        <translation>
            <numerusform>%n işlem hâlâ sürüyor.</numerusform>
        </translation>
    </message>
    <message id="activityPanelTitle">
        <source>activityPanelTitle</source>
        <translation>İşlemler</translation>
    </message>
    <message id="activityButtonRunning" numerus="yes">
        <source>activityButtonRunning</source>
        <translation>
            <numerusform>İşlemler: %n işlem sürüyor</numerusform>
        </translation>
    </message>
    <message id="activityPanelEmpty">
        <source>activityPanelEmpty</source>
        <translation>Bu oturumda henüz işlem yok.</translation>
    </message>
    <message id="activityCancel">
        <source>activityCancel</source>
        <translation>İptal et</translation>
    </message>
    <message id="activityStartedAt">
        <source>activityStartedAt</source>
        <translation>Başladı: %1</translation>
    </message>
    <message id="activityFinishedAt">
        <source>activityFinishedAt</source>
        <translation>Bitti: %1</translation>
    </message>
    <message id="shortcutActivities">
        <source>shortcutActivities</source>
        <translation>İşlemleri göster veya gizle</translation>
    </message>
    <message id="quitConfirmTitle">
        <source>quitConfirmTitle</source>
        <translation>Kalvento'dan çıkılsın mı?</translation>
    </message>
    <message id="quitConfirmYes">
        <source>quitConfirmYes</source>
        <translation>Çık</translation>
    </message>
</context>
</TS>
