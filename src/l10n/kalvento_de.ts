<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Ihr Konto wartet noch auf die Freigabe durch einen Administrator. Wir benachrichtigen Sie per E-Mail, sobald es freigegeben ist.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Ihr Konto ist derzeit nicht verfügbar. Bitte wenden Sie sich für Details an unser Support-Team.</translation>
    </message>
    <message id="actionAddContact">
        <source>actionAddContact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message id="actionSendSms">
        <source>actionSendSms</source>
        <translation>Neue SMS</translation>
    </message>
    <message id="actionViewReports">
        <source>actionViewReports</source>
        <translation>Berichte ansehen</translation>
    </message>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>Der Server ist nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>Sie haben keine Berechtigung für diese Aktion.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>Das System wird kurz gewartet. Bitte versuchen Sie es in einigen Minuten erneut.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>Der gesuchte Datensatz wurde nicht gefunden. Möglicherweise wurde er gelöscht oder verschoben.</translation>
    </message>
    <message id="apiErrorSendInterrupted">
        <source>apiErrorSendInterrupted</source>
        <translation>Die Verbindung brach ab, nachdem Ihre Anfrage gesendet wurde. Sie wurde möglicherweise bereits ausgeführt: Prüfen Sie den Verlauf, bevor Sie es erneut versuchen.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Etwas Unerwartetes ist passiert. Bitte versuchen Sie es gleich noch einmal; besteht das Problem weiterhin, wenden Sie sich an unser Support-Team.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Support-Code: %1</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Zu viele Anfragen in kurzer Zeit. Bitte warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Zu viele Anfragen in kurzer Zeit. Bitte versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>Wir haben eine unerwartete Antwort erhalten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Bitte prüfen Sie die Formularfelder.</translation>
    </message>
    <message id="appTagline">
        <source>appTagline</source>
        <translation>Plattform für Massen-SMS-Versand</translation>
    </message>
    <message id="auditAction2faDisabled">
        <source>auditAction2faDisabled</source>
        <translation>Zwei-Faktor-Authentifizierung deaktiviert</translation>
    </message>
    <message id="auditAction2faEnabled">
        <source>auditAction2faEnabled</source>
        <translation>Zwei-Faktor-Authentifizierung aktiviert</translation>
    </message>
    <message id="auditActionContactCreated">
        <source>auditActionContactCreated</source>
        <translation>Kontakt angelegt</translation>
    </message>
    <message id="auditActionContactUpdated">
        <source>auditActionContactUpdated</source>
        <translation>Kontakt aktualisiert</translation>
    </message>
    <message id="auditActionKvkkConsent">
        <source>auditActionKvkkConsent</source>
        <translation>KVKK-Einwilligung erteilt</translation>
    </message>
    <message id="auditActionKvkkRevoked">
        <source>auditActionKvkkRevoked</source>
        <translation>KVKK-Einwilligung widerrufen</translation>
    </message>
    <message id="auditActionLogin">
        <source>auditActionLogin</source>
        <translation>Angemeldet</translation>
    </message>
    <message id="auditActionLogout">
        <source>auditActionLogout</source>
        <translation>Abgemeldet</translation>
    </message>
    <message id="auditActionExportDownloaded">
        <source>auditActionExportDownloaded</source>
        <translation>Export heruntergeladen</translation>
    </message>
    <message id="auditActionScheduledCancelled">
        <source>auditActionScheduledCancelled</source>
        <translation>Geplante Nachricht storniert</translation>
    </message>
    <message id="auditActionSmsCancelled">
        <source>auditActionSmsCancelled</source>
        <translation>SMS storniert</translation>
    </message>
    <message id="auditActionSmsSent">
        <source>auditActionSmsSent</source>
        <translation>SMS gesendet</translation>
    </message>
    <message id="auditActionTemplateCreated">
        <source>auditActionTemplateCreated</source>
        <translation>Vorlage erstellt</translation>
    </message>
    <message id="auditActionTemplateUpdated">
        <source>auditActionTemplateUpdated</source>
        <translation>Vorlage aktualisiert</translation>
    </message>
    <message id="auditActionTenantSwitcherActingAs">
        <source>auditActionTenantSwitcherActingAs</source>
        <translation>Handeln im Namen eines anderen Kontos</translation>
    </message>
    <message id="auditActionTokenCreated">
        <source>auditActionTokenCreated</source>
        <translation>API-Token erstellt</translation>
    </message>
    <message id="auditActionTokenRevoked">
        <source>auditActionTokenRevoked</source>
        <translation>API-Token widerrufen</translation>
    </message>
    <message id="auditActionUserInvited">
        <source>auditActionUserInvited</source>
        <translation>Benutzer eingeladen</translation>
    </message>
    <message id="auditActionUserRemoved">
        <source>auditActionUserRemoved</source>
        <translation>Benutzer entfernt</translation>
    </message>
    <message id="auditActionWebhookUpdated">
        <source>auditActionWebhookUpdated</source>
        <translation>Webhook-Einstellungen aktualisiert</translation>
    </message>
    <message id="auditDetailDate">
        <source>auditDetailDate</source>
        <translation>Datum</translation>
    </message>
    <message id="auditDetailEntityId">
        <source>auditDetailEntityId</source>
        <translation>Datensatz-ID</translation>
    </message>
    <message id="auditDetailEntityType">
        <source>auditDetailEntityType</source>
        <translation>Datensatztyp</translation>
    </message>
    <message id="auditDetailIp">
        <source>auditDetailIp</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="auditDetailPayload">
        <source>auditDetailPayload</source>
        <translation>Daten (JSON)</translation>
    </message>
    <message id="auditDetailUser">
        <source>auditDetailUser</source>
        <translation>Benutzer</translation>
    </message>
    <message id="auditEmpty">
        <source>auditEmpty</source>
        <translation>Noch keine Protokolleinträge</translation>
    </message>
    <message id="auditExportDone">
        <source>auditExportDone</source>
        <translation>%1 Ereignisse exportiert</translation>
    </message>
    <message id="auditExportEvent">
        <source>auditExportEvent</source>
        <translation>Ereignis</translation>
    </message>
    <message id="auditExportEventType">
        <source>auditExportEventType</source>
        <translation>Ereignistyp</translation>
    </message>
    <message id="auditExportProgress">
        <source>auditExportProgress</source>
        <translation>Export läuft… %1 von %2 Ereignissen</translation>
    </message>
    <message id="auditFilterAction">
        <source>auditFilterAction</source>
        <translation>Ereignis</translation>
    </message>
    <message id="auditFilterAllActions">
        <source>auditFilterAllActions</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message id="auditFilterAnyDate">
        <source>auditFilterAnyDate</source>
        <translation>nicht gewählt</translation>
    </message>
    <message id="auditFilterFrom">
        <source>auditFilterFrom</source>
        <translation>Von</translation>
    </message>
    <message id="auditFilterTo">
        <source>auditFilterTo</source>
        <translation>Bis</translation>
    </message>
    <message id="auditKvkkBanner">
        <source>auditKvkkBanner</source>
        <translation>DSGVO/KVKK: IP-Adressen und sensible Felder sind teilweise maskiert. Sie haben keine Berechtigung zur vollständigen Ansicht.</translation>
    </message>
    <message id="auditTotalEvents">
        <source>auditTotalEvents</source>
        <translation>%1 Ereignisse insgesamt</translation>
    </message>
    <message id="auditUserSystem">
        <source>auditUserSystem</source>
        <translation>System</translation>
    </message>
    <message id="authBackToLogin">
        <source>authBackToLogin</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message id="authWaitSeconds">
        <source>authWaitSeconds</source>
        <translation>Bitte warten (%1 s)</translation>
    </message>
    <message id="balanceCardAvailableHint">
        <source>balanceCardAvailableHint</source>
        <translation>Aktuell - Reserviert</translation>
    </message>
    <message id="balanceCardAvailableTitle">
        <source>balanceCardAvailableTitle</source>
        <translation>Verfügbar</translation>
    </message>
    <message id="balanceCardCurrentTitle">
        <source>balanceCardCurrentTitle</source>
        <translation>Aktuelles Guthaben</translation>
    </message>
    <message id="balanceCardLifetimeHint">
        <source>balanceCardLifetimeHint</source>
        <translation>Alle Aufladungen + Erstattungen</translation>
    </message>
    <message id="balanceCardLifetimeTitle">
        <source>balanceCardLifetimeTitle</source>
        <translation>Aufladungen gesamt</translation>
    </message>
    <message id="balanceCardReservedHint">
        <source>balanceCardReservedHint</source>
        <translation>Ausstehende Sendungen</translation>
    </message>
    <message id="balanceCardReservedTitle">
        <source>balanceCardReservedTitle</source>
        <translation>Reserviert</translation>
    </message>
    <message id="balanceHistoryEmpty">
        <source>balanceHistoryEmpty</source>
        <translation>Noch keine Guthabenbewegungen</translation>
    </message>
    <message id="balanceHistoryLoadMore">
        <source>balanceHistoryLoadMore</source>
        <translation>Mehr laden</translation>
    </message>
    <message id="balanceHistoryTitle">
        <source>balanceHistoryTitle</source>
        <translation>Buchungsverlauf</translation>
    </message>
    <message id="balanceReasonAdjustment">
        <source>balanceReasonAdjustment</source>
        <translation>Korrektur</translation>
    </message>
    <message id="balanceReasonExpiry">
        <source>balanceReasonExpiry</source>
        <translation>Verfall</translation>
    </message>
    <message id="balanceReasonRefund">
        <source>balanceReasonRefund</source>
        <translation>Erstattung</translation>
    </message>
    <message id="balanceReasonRelease">
        <source>balanceReasonRelease</source>
        <translation>Freigabe</translation>
    </message>
    <message id="balanceReasonReserve">
        <source>balanceReasonReserve</source>
        <translation>Reservierung</translation>
    </message>
    <message id="balanceReasonSend">
        <source>balanceReasonSend</source>
        <translation>Versand</translation>
    </message>
    <message id="balanceReasonTopup">
        <source>balanceReasonTopup</source>
        <translation>Aufladung</translation>
    </message>
    <message id="balanceRowBalanceAfter">
        <source>balanceRowBalanceAfter</source>
        <translation>Neues Guthaben</translation>
    </message>
    <message id="birthdaysActiveHelp">
        <source>birthdaysActiveHelp</source>
        <translation>Das System prüft diese Einstellung jeden Morgen; ist sie inaktiv, wird keine SMS gesendet.</translation>
    </message>
    <message id="birthdaysActiveSwitch">
        <source>birthdaysActiveSwitch</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="birthdaysCustomBody">
        <source>birthdaysCustomBody</source>
        <translation>Eigener Text</translation>
    </message>
    <message id="birthdaysCustomBodyHint">
        <source>birthdaysCustomBodyHint</source>
        <translation>Alles Gute zum Geburtstag! (Beispieltext)</translation>
    </message>
    <message id="birthdaysEditSettings">
        <source>birthdaysEditSettings</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message id="birthdaysFormTitle">
        <source>birthdaysFormTitle</source>
        <translation>Geburtstagsgruß</translation>
    </message>
    <message id="birthdaysInactive">
        <source>birthdaysInactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="birthdaysLastRun">
        <source>birthdaysLastRun</source>
        <translation>Letzte Ausführung</translation>
    </message>
    <message id="birthdaysNoSender">
        <source>birthdaysNoSender</source>
        <translation>Standard-Absenderkennung verwenden</translation>
    </message>
    <message id="birthdaysNoSetting">
        <source>birthdaysNoSetting</source>
        <translation>Noch keine Einstellung. Tippen Sie zum Starten auf die Schaltfläche unten.</translation>
    </message>
    <message id="birthdaysNoTemplate">
        <source>birthdaysNoTemplate</source>
        <translation>Keine Vorlage</translation>
    </message>
    <message id="birthdaysPickTime">
        <source>birthdaysPickTime</source>
        <translation>Wählen</translation>
    </message>
    <message id="birthdaysSendTime">
        <source>birthdaysSendTime</source>
        <translation>Sendeuhrzeit</translation>
    </message>
    <message id="birthdaysSender">
        <source>birthdaysSender</source>
        <translation>Absenderkennung</translation>
    </message>
    <message id="birthdaysSettingTitle">
        <source>birthdaysSettingTitle</source>
        <translation>Aktuelle Einstellung</translation>
    </message>
    <message id="birthdaysStatus">
        <source>birthdaysStatus</source>
        <translation>Status</translation>
    </message>
    <message id="birthdaysTemplate">
        <source>birthdaysTemplate</source>
        <translation>Vorlage</translation>
    </message>
    <message id="birthdaysTimeHelp">
        <source>birthdaysTimeHelp</source>
        <translation>Zulässiges Zeitfenster: 07:00 - 12:00.</translation>
    </message>
    <message id="birthdaysTimeRangeError">
        <source>birthdaysTimeRangeError</source>
        <translation>Die Uhrzeit muss zwischen 07:00 und 12:00 liegen.</translation>
    </message>
    <message id="birthdaysTodayEmpty">
        <source>birthdaysTodayEmpty</source>
        <translation>Heute hat kein Kontakt Geburtstag.</translation>
    </message>
    <message id="birthdaysTodayTitle">
        <source>birthdaysTodayTitle</source>
        <translation>Geburtstage heute (%1)</translation>
    </message>
    <message id="birthdaysUpcomingEmpty">
        <source>birthdaysUpcomingEmpty</source>
        <translation>Keine Geburtstage in den nächsten 30 Tagen.</translation>
    </message>
    <message id="birthdaysUpcomingTitle">
        <source>birthdaysUpcomingTitle</source>
        <translation>Nächste 30 Tage</translation>
    </message>
    <message id="birthdaysXorExclusive">
        <source>birthdaysXorExclusive</source>
        <translation>Vorlage und eigener Text können nicht gleichzeitig angegeben werden.</translation>
    </message>
    <message id="birthdaysXorHelp">
        <source>birthdaysXorHelp</source>
        <translation>Wählen Sie ENTWEDER eine Vorlage ODER einen eigenen Text.</translation>
    </message>
    <message id="birthdaysXorRequired">
        <source>birthdaysXorRequired</source>
        <translation>Geben Sie eine Vorlage oder einen eigenen Text an.</translation>
    </message>
    <message id="bulkCancelConfirmBody">
        <source>bulkCancelConfirmBody</source>
        <translation>Nachrichten, die noch in der Warteschlange sind, werden nicht gesendet. Das reservierte Guthaben wird erstattet.</translation>
    </message>
    <message id="bulkCancelConfirmTitle">
        <source>bulkCancelConfirmTitle</source>
        <translation>Diese Kampagne stoppen?</translation>
    </message>
    <message id="bulkCancelSuccess">
        <source>bulkCancelSuccess</source>
        <translation>Kampagne abgebrochen.</translation>
    </message>
    <message id="bulkCharCount">
        <source>bulkCharCount</source>
        <translation>%1 Zeichen - %2 Teile (%3)</translation>
    </message>
    <message id="bulkCreateError">
        <source>bulkCreateError</source>
        <translation>Die Kampagne konnte nicht erstellt werden.</translation>
    </message>
    <message id="bulkCreated">
        <source>bulkCreated</source>
        <translation>Kampagne erstellt. Den Fortschritt sehen Sie im Tab „Details“.</translation>
    </message>
    <message id="bulkDetailBodyLabel">
        <source>bulkDetailBodyLabel</source>
        <translation>Nachricht</translation>
    </message>
    <message id="bulkDetailEmpty">
        <source>bulkDetailEmpty</source>
        <translation>Wählen Sie im Tab „Kampagnen“ eine Kampagne aus.</translation>
    </message>
    <message id="bulkDetailErrorLabel">
        <source>bulkDetailErrorLabel</source>
        <translation>Fehler</translation>
    </message>
    <message id="bulkDetailFailedLabel">
        <source>bulkDetailFailedLabel</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="bulkDetailFinishedAt">
        <source>bulkDetailFinishedAt</source>
        <translation>Beendet</translation>
    </message>
    <message id="bulkDetailOriginatorLabel">
        <source>bulkDetailOriginatorLabel</source>
        <translation>Absender</translation>
    </message>
    <message id="bulkDetailPollingHint">
        <source>bulkDetailPollingHint</source>
        <translation>Aktive Kampagnen werden alle 3 Sekunden aktualisiert.</translation>
    </message>
    <message id="bulkDetailProgressLabel">
        <source>bulkDetailProgressLabel</source>
        <translation>Fortschritt</translation>
    </message>
    <message id="bulkDetailRecipientsLabel">
        <source>bulkDetailRecipientsLabel</source>
        <translation>Empfänger gesamt</translation>
    </message>
    <message id="bulkDetailScheduledAt">
        <source>bulkDetailScheduledAt</source>
        <translation>Geplant für</translation>
    </message>
    <message id="bulkDetailSentLabel">
        <source>bulkDetailSentLabel</source>
        <translation>Gesendet</translation>
    </message>
    <message id="bulkDetailStartedAt">
        <source>bulkDetailStartedAt</source>
        <translation>Gestartet</translation>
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
        <translation>Der Nachrichtentext darf nicht leer sein.</translation>
    </message>
    <message id="bulkFormBodyHint">
        <source>bulkFormBodyHint</source>
        <translation>Der Platzhalter für den Rechtshinweis wird automatisch ersetzt.</translation>
    </message>
    <message id="bulkFormFileHint">
        <source>bulkFormFileHint</source>
        <translation>CSV, TXT, XLSX, XLS - bis zu 10 MB.</translation>
    </message>
    <message id="bulkFormFilePicked">
        <source>bulkFormFilePicked</source>
        <translation>Ausgewählte Datei: %1</translation>
    </message>
    <message id="bulkFormFileRequired">
        <source>bulkFormFileRequired</source>
        <translation>Keine Datei ausgewählt.</translation>
    </message>
    <message id="bulkFormManualError">
        <source>bulkFormManualError</source>
        <translation>Geben Sie mindestens eine Nummer ein.</translation>
    </message>
    <message id="bulkFormManualHint">
        <source>bulkFormManualHint</source>
        <translation>Eine pro Zeile: 5xxxxxxxxx[,Name]</translation>
    </message>
    <message id="bulkFormManualLabel">
        <source>bulkFormManualLabel</source>
        <translation>Nummern</translation>
    </message>
    <message id="bulkFormNameError">
        <source>bulkFormNameError</source>
        <translation>Der Kampagnenname muss mindestens 3 Zeichen lang sein.</translation>
    </message>
    <message id="bulkFormNameHint">
        <source>bulkFormNameHint</source>
        <translation>Beispiel: Mai-Kampagne - 5000 Empfänger</translation>
    </message>
    <message id="bulkFormOriginatorHint">
        <source>bulkFormOriginatorHint</source>
        <translation>Von der BTK genehmigte Kennung (leer = Standard).</translation>
    </message>
    <message id="bulkFormPickFile">
        <source>bulkFormPickFile</source>
        <translation>Datei wählen</translation>
    </message>
    <message id="bulkFormSourceFile">
        <source>bulkFormSourceFile</source>
        <translation>Datei (CSV/TXT/XLSX)</translation>
    </message>
    <message id="bulkFormSourceLabel">
        <source>bulkFormSourceLabel</source>
        <translation>Empfängerquelle</translation>
    </message>
    <message id="bulkFormSourceManual">
        <source>bulkFormSourceManual</source>
        <translation>Manuelle Liste</translation>
    </message>
    <message id="bulkLegalAdd">
        <source>bulkLegalAdd</source>
        <translation>Rechtshinweis einfügen</translation>
    </message>
    <message id="bulkListEmpty">
        <source>bulkListEmpty</source>
        <translation>Noch keine Massen-SMS-Kampagnen.</translation>
    </message>
    <message id="bulkListEmptyHint">
        <source>bulkListEmptyHint</source>
        <translation>Öffnen Sie den Tab „Neue Kampagne“, um Ihren ersten Versand zu erstellen.</translation>
    </message>
    <message id="bulkListStatCompleted">
        <source>bulkListStatCompleted</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="bulkListStatPartial">
        <source>bulkListStatPartial</source>
        <translation>Teilweise</translation>
    </message>
    <message id="bulkListStatProcessing">
        <source>bulkListStatProcessing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message id="bulkNotifyFinishedBody">
        <source>bulkNotifyFinishedBody</source>
        <translation>%1 ist beendet (%2).</translation>
    </message>
    <message id="bulkNotifyFinishedTitle">
        <source>bulkNotifyFinishedTitle</source>
        <translation>Kampagne beendet</translation>
    </message>
    <message id="bulkRowCreatedAt">
        <source>bulkRowCreatedAt</source>
        <translation>Erstellt: %1</translation>
    </message>
    <message id="bulkRowProgress">
        <source>bulkRowProgress</source>
        <translation>%1 gesendet - %2 %</translation>
    </message>
    <message id="bulkRowRecipients">
        <source>bulkRowRecipients</source>
        <translation>%1 Empfänger</translation>
    </message>
    <message id="bulkRowScheduledAt">
        <source>bulkRowScheduledAt</source>
        <translation>Geplant für: %1</translation>
    </message>
    <message id="bulkSubmit">
        <source>bulkSubmit</source>
        <translation>Kampagne erstellen</translation>
    </message>
    <message id="bulkSubmitting">
        <source>bulkSubmitting</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message id="bulkTabDetail">
        <source>bulkTabDetail</source>
        <translation>Details</translation>
    </message>
    <message id="bulkTabList">
        <source>bulkTabList</source>
        <translation>Kampagnen</translation>
    </message>
    <message id="bulkFormFileFilter">
        <source>bulkFormFileFilter</source>
        <translation>Empfängerlisten</translation>
    </message>
    <message id="bulkUploadAwaitingAnswer">
        <source>bulkUploadAwaitingAnswer</source>
        <translation>Warte auf die Antwort...</translation>
    </message>
    <message id="bulkUploadProgress">
        <source>bulkUploadProgress</source>
        <translation>Wird hochgeladen: %1 %</translation>
    </message>
    <message id="campaignsChannelHelp">
        <source>campaignsChannelHelp</source>
        <translation>Die BTK-Prüfung der Absenderkennung entfällt; es werden die eigenen Credits des Kanals verbraucht.</translation>
    </message>
    <message id="campaignsContentCustom">
        <source>campaignsContentCustom</source>
        <translation>Eigener Text</translation>
    </message>
    <message id="campaignsCustomBodyLabel">
        <source>campaignsCustomBodyLabel</source>
        <translation>Text: %1</translation>
    </message>
    <message id="campaignsDeleteBody">
        <source>campaignsDeleteBody</source>
        <translation>Die Kampagne „%1“ wird gelöscht.</translation>
    </message>
    <message id="campaignsDeleteSuccess">
        <source>campaignsDeleteSuccess</source>
        <translation>Kampagne gelöscht.</translation>
    </message>
    <message id="campaignsDeleteTitle">
        <source>campaignsDeleteTitle</source>
        <translation>Kampagne löschen?</translation>
    </message>
    <message id="campaignsDoctorLabel">
        <source>campaignsDoctorLabel</source>
        <translation>Arzt: %1</translation>
    </message>
    <message id="campaignsEmpty">
        <source>campaignsEmpty</source>
        <translation>Noch keine Kampagnen</translation>
    </message>
    <message id="campaignsEmptyHint">
        <source>campaignsEmptyHint</source>
        <translation>Legen Sie regelmäßige SMS-Kampagnen für Ihre Ärzte an.</translation>
    </message>
    <message id="campaignsErrorNoBody">
        <source>campaignsErrorNoBody</source>
        <translation>Geben Sie den Nachrichtentext ein.</translation>
    </message>
    <message id="campaignsErrorNoDays">
        <source>campaignsErrorNoDays</source>
        <translation>Wählen Sie mindestens einen Tag.</translation>
    </message>
    <message id="campaignsErrorNoDoctor">
        <source>campaignsErrorNoDoctor</source>
        <translation>Wählen Sie einen Arzt.</translation>
    </message>
    <message id="campaignsErrorNoTemplate">
        <source>campaignsErrorNoTemplate</source>
        <translation>Wählen Sie eine Vorlage.</translation>
    </message>
    <message id="campaignsFieldChannel">
        <source>campaignsFieldChannel</source>
        <translation>Versandkanal</translation>
    </message>
    <message id="campaignsFieldDayOfMonth">
        <source>campaignsFieldDayOfMonth</source>
        <translation>Tag des Monats</translation>
    </message>
    <message id="campaignsFieldDoctor">
        <source>campaignsFieldDoctor</source>
        <translation>Arzt</translation>
    </message>
    <message id="campaignsFieldName">
        <source>campaignsFieldName</source>
        <translation>Kampagnenname</translation>
    </message>
    <message id="campaignsFieldScheduleTime">
        <source>campaignsFieldScheduleTime</source>
        <translation>Sendeuhrzeit</translation>
    </message>
    <message id="campaignsFieldScheduleType">
        <source>campaignsFieldScheduleType</source>
        <translation>Häufigkeit</translation>
    </message>
    <message id="campaignsFieldSenderId">
        <source>campaignsFieldSenderId</source>
        <translation>Absenderkennung</translation>
    </message>
    <message id="campaignsFormEditTitle">
        <source>campaignsFormEditTitle</source>
        <translation>Kampagne bearbeiten</translation>
    </message>
    <message id="campaignsLastRunLabel">
        <source>campaignsLastRunLabel</source>
        <translation>Zuletzt: %1</translation>
    </message>
    <message id="campaignsNew">
        <source>campaignsNew</source>
        <translation>Neue Kampagne</translation>
    </message>
    <message id="campaignsNextRunLabel">
        <source>campaignsNextRunLabel</source>
        <translation>Nächste: %1</translation>
    </message>
    <message id="campaignsNoDoctors">
        <source>campaignsNoDoctors</source>
        <translation>Legen Sie zuerst mindestens 1 Arzt an.</translation>
    </message>
    <message id="campaignsScheduleDaily">
        <source>campaignsScheduleDaily</source>
        <translation>Täglich um %1</translation>
    </message>
    <message id="campaignsScheduleMonthly">
        <source>campaignsScheduleMonthly</source>
        <translation>Am %1. jedes Monats %2</translation>
    </message>
    <message id="campaignsScheduleOnce">
        <source>campaignsScheduleOnce</source>
        <translation>Einmalig: %1</translation>
    </message>
    <message id="campaignsScheduleTypeDaily">
        <source>campaignsScheduleTypeDaily</source>
        <translation>Täglich</translation>
    </message>
    <message id="campaignsScheduleTypeMonthly">
        <source>campaignsScheduleTypeMonthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="campaignsScheduleTypeOnce">
        <source>campaignsScheduleTypeOnce</source>
        <translation>Einmalig</translation>
    </message>
    <message id="campaignsScheduleTypeWeekly">
        <source>campaignsScheduleTypeWeekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="campaignsScheduleWeekly">
        <source>campaignsScheduleWeekly</source>
        <translation>%1 %2</translation>
    </message>
    <message id="campaignsSectionContent">
        <source>campaignsSectionContent</source>
        <translation>Nachrichteninhalt</translation>
    </message>
    <message id="campaignsSectionSchedule">
        <source>campaignsSectionSchedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message id="campaignsSenderIdDefault">
        <source>campaignsSenderIdDefault</source>
        <translation>Standard</translation>
    </message>
    <message id="campaignsSenderIdHint">
        <source>campaignsSenderIdHint</source>
        <translation>Von der BTK genehmigte Kennung (optional).</translation>
    </message>
    <message id="campaignsTemplateLabel">
        <source>campaignsTemplateLabel</source>
        <translation>Vorlage: %1</translation>
    </message>
    <message id="cardActiveContactsTitle">
        <source>cardActiveContactsTitle</source>
        <translation>Aktive Kontakte</translation>
    </message>
    <message id="cardActiveContactsUnit">
        <source>cardActiveContactsUnit</source>
        <translation>Personen</translation>
    </message>
    <message id="cardBalanceHint">
        <source>cardBalanceHint</source>
        <translation>Verbleibende Credits</translation>
    </message>
    <message id="cardBalanceUnit">
        <source>cardBalanceUnit</source>
        <translation>SMS</translation>
    </message>
    <message id="cardDeliveryRateHint">
        <source>cardDeliveryRateHint</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message id="cardDeliveryRateNoData">
        <source>cardDeliveryRateNoData</source>
        <translation>Zu wenige Daten</translation>
    </message>
    <message id="cardDeliveryRateTitle">
        <source>cardDeliveryRateTitle</source>
        <translation>Zustellrate</translation>
    </message>
    <message id="cardDeliveryRateUnit">
        <source>cardDeliveryRateUnit</source>
        <translation>%</translation>
    </message>
    <message id="cardFailedCountTitle">
        <source>cardFailedCountTitle</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="cardSentThisMonthTitle">
        <source>cardSentThisMonthTitle</source>
        <translation>Diesen Monat gesendet</translation>
    </message>
    <message id="cardSentThisMonthUnit">
        <source>cardSentThisMonthUnit</source>
        <translation>Nachrichten</translation>
    </message>
    <message id="channelsBodyRequired">
        <source>channelsBodyRequired</source>
        <translation>Der Nachrichtentext ist erforderlich.</translation>
    </message>
    <message id="channelsConfigured">
        <source>channelsConfigured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message id="channelsCredits">
        <source>channelsCredits</source>
        <translation>Credits</translation>
    </message>
    <message id="channelsDriver">
        <source>channelsDriver</source>
        <translation>Treiber</translation>
    </message>
    <message id="channelsInfoUnavailable">
        <source>channelsInfoUnavailable</source>
        <translation>Die Kanaldetails sind derzeit nicht verfügbar.</translation>
    </message>
    <message id="channelsInsufficient">
        <source>channelsInsufficient</source>
        <translation>Nicht genügend Credits</translation>
    </message>
    <message id="channelsInteractiveButtonAdd">
        <source>channelsInteractiveButtonAdd</source>
        <translation>Button hinzufügen</translation>
    </message>
    <message id="channelsInteractiveButtonId">
        <source>channelsInteractiveButtonId</source>
        <translation>Button-ID</translation>
    </message>
    <message id="channelsInteractiveButtonRequired">
        <source>channelsInteractiveButtonRequired</source>
        <translation>Button-ID und Titel sind erforderlich.</translation>
    </message>
    <message id="channelsInteractiveButtonTitle">
        <source>channelsInteractiveButtonTitle</source>
        <translation>Button-Titel</translation>
    </message>
    <message id="channelsInteractiveButtonsHelp">
        <source>channelsInteractiveButtonsHelp</source>
        <translation>Jeder Button braucht eine ID und einen angezeigten Titel (mind. 1, max. 3).</translation>
    </message>
    <message id="channelsInteractiveButtonsTitle">
        <source>channelsInteractiveButtonsTitle</source>
        <translation>Buttons</translation>
    </message>
    <message id="channelsInteractiveFooter">
        <source>channelsInteractiveFooter</source>
        <translation>Fußzeile (optional)</translation>
    </message>
    <message id="channelsInteractiveHeader">
        <source>channelsInteractiveHeader</source>
        <translation>Kopfzeile (optional)</translation>
    </message>
    <message id="channelsInteractiveListButtonText">
        <source>channelsInteractiveListButtonText</source>
        <translation>Text des Listen-Buttons</translation>
    </message>
    <message id="channelsInteractiveListButtonTextRequired">
        <source>channelsInteractiveListButtonTextRequired</source>
        <translation>Der Text des Listen-Buttons ist erforderlich.</translation>
    </message>
    <message id="channelsInteractiveListHelp">
        <source>channelsInteractiveListHelp</source>
        <translation>Mindestens 1 Abschnitt, und jeder Abschnitt braucht mindestens 1 Zeile.</translation>
    </message>
    <message id="channelsInteractiveListTitle">
        <source>channelsInteractiveListTitle</source>
        <translation>Listenabschnitte</translation>
    </message>
    <message id="channelsInteractiveRemove">
        <source>channelsInteractiveRemove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="channelsInteractiveRowAdd">
        <source>channelsInteractiveRowAdd</source>
        <translation>Option hinzufügen</translation>
    </message>
    <message id="channelsInteractiveRowDescription">
        <source>channelsInteractiveRowDescription</source>
        <translation>Beschreibung (optional)</translation>
    </message>
    <message id="channelsInteractiveRowId">
        <source>channelsInteractiveRowId</source>
        <translation>Options-ID</translation>
    </message>
    <message id="channelsInteractiveRowRequired">
        <source>channelsInteractiveRowRequired</source>
        <translation>Options-ID und Titel sind erforderlich.</translation>
    </message>
    <message id="channelsInteractiveRowTitle">
        <source>channelsInteractiveRowTitle</source>
        <translation>Optionstitel</translation>
    </message>
    <message id="channelsInteractiveRowsTitle">
        <source>channelsInteractiveRowsTitle</source>
        <translation>Optionen</translation>
    </message>
    <message id="channelsInteractiveSectionAdd">
        <source>channelsInteractiveSectionAdd</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message id="channelsInteractiveSectionTitle">
        <source>channelsInteractiveSectionTitle</source>
        <translation>Abschnittstitel (optional)</translation>
    </message>
    <message id="channelsInteractiveTypeButton">
        <source>channelsInteractiveTypeButton</source>
        <translation>Buttons (1-3)</translation>
    </message>
    <message id="channelsInteractiveTypeList">
        <source>channelsInteractiveTypeList</source>
        <translation>Liste (Abschnitte + Zeilen)</translation>
    </message>
    <message id="channelsInteractiveTypeTitle">
        <source>channelsInteractiveTypeTitle</source>
        <translation>Interaktiver Typ</translation>
    </message>
    <message id="channelsInteractiveWaOnly">
        <source>channelsInteractiveWaOnly</source>
        <translation>Interaktive Nachrichten werden nur von WhatsApp unterstützt.</translation>
    </message>
    <message id="channelsMediaCaption">
        <source>channelsMediaCaption</source>
        <translation>Bildunterschrift (optional, max. 1024)</translation>
    </message>
    <message id="channelsMediaFilename">
        <source>channelsMediaFilename</source>
        <translation>Dateiname (optional)</translation>
    </message>
    <message id="channelsMediaFilenameHelp">
        <source>channelsMediaFilenameHelp</source>
        <translation>Wird nur beim Typ Dokument angezeigt. Max. 240.</translation>
    </message>
    <message id="channelsMediaHelp">
        <source>channelsMediaHelp</source>
        <translation>Medien per URL senden: Meta/Telegram laden die Datei von Ihrer URL — kein Upload nötig. HTTPS erforderlich.</translation>
    </message>
    <message id="channelsMediaTgPhotoOnly">
        <source>channelsMediaTgPhotoOnly</source>
        <translation>Telegram unterstützt nur Bilder (sendPhoto).</translation>
    </message>
    <message id="channelsMediaTitle">
        <source>channelsMediaTitle</source>
        <translation>Medienversand</translation>
    </message>
    <message id="channelsMediaType">
        <source>channelsMediaType</source>
        <translation>Medientyp</translation>
    </message>
    <message id="channelsMediaTypeAudio">
        <source>channelsMediaTypeAudio</source>
        <translation>Audio</translation>
    </message>
    <message id="channelsMediaTypeDocument">
        <source>channelsMediaTypeDocument</source>
        <translation>Dokument (PDF/DOCX)</translation>
    </message>
    <message id="channelsMediaTypeImage">
        <source>channelsMediaTypeImage</source>
        <translation>Bild</translation>
    </message>
    <message id="channelsMediaTypeVideo">
        <source>channelsMediaTypeVideo</source>
        <translation>Video</translation>
    </message>
    <message id="channelsMediaUrl">
        <source>channelsMediaUrl</source>
        <translation>Medien-URL (https://...)</translation>
    </message>
    <message id="channelsMediaUrlHelp">
        <source>channelsMediaUrlHelp</source>
        <translation>Max. 2048 Zeichen, HTTPS erforderlich.</translation>
    </message>
    <message id="channelsMediaUrlHttps">
        <source>channelsMediaUrlHttps</source>
        <translation>Die URL muss mit https:// beginnen.</translation>
    </message>
    <message id="channelsMediaUrlRequired">
        <source>channelsMediaUrlRequired</source>
        <translation>Die Medien-URL ist erforderlich.</translation>
    </message>
    <message id="channelsModeInteractive">
        <source>channelsModeInteractive</source>
        <translation>Interaktiv (Button/Liste)</translation>
    </message>
    <message id="channelsModeMedia">
        <source>channelsModeMedia</source>
        <translation>Medien (Bild/Dokument/Video/Audio)</translation>
    </message>
    <message id="channelsModeText">
        <source>channelsModeText</source>
        <translation>Textnachricht</translation>
    </message>
    <message id="channelsModeTitle">
        <source>channelsModeTitle</source>
        <translation>Versandart</translation>
    </message>
    <message id="channelsNotConfigured">
        <source>channelsNotConfigured</source>
        <translation>Fehlt</translation>
    </message>
    <message id="channelsRecipientRequired">
        <source>channelsRecipientRequired</source>
        <translation>Der Empfänger ist erforderlich.</translation>
    </message>
    <message id="channelsRecipientTg">
        <source>channelsRecipientTg</source>
        <translation>Empfänger (Chat-ID)</translation>
    </message>
    <message id="channelsRecipientTgHelp">
        <source>channelsRecipientTgHelp</source>
        <translation>Beispiel: 123456789 (Benutzer) oder -100123456 (Gruppe).</translation>
    </message>
    <message id="channelsRecipientWa">
        <source>channelsRecipientWa</source>
        <translation>Empfänger (Telefon)</translation>
    </message>
    <message id="channelsRecipientWaHelp">
        <source>channelsRecipientWaHelp</source>
        <translation>Beispiel: 905321234567 (E.164-Format).</translation>
    </message>
    <message id="channelsSelect">
        <source>channelsSelect</source>
        <translation>Kanal wählen</translation>
    </message>
    <message id="channelsSendTitle">
        <source>channelsSendTitle</source>
        <translation>WhatsApp / Telegram senden</translation>
    </message>
    <message id="channelsSentOk">
        <source>channelsSentOk</source>
        <translation>Nachricht gesendet (ID: %1).</translation>
    </message>
    <message id="channelsSettingsTitle">
        <source>channelsSettingsTitle</source>
        <translation>Kanaleinstellungen (WhatsApp + Telegram)</translation>
    </message>
    <message id="channelsTelegram">
        <source>channelsTelegram</source>
        <translation>Telegram</translation>
    </message>
    <message id="channelsTemplateHelp">
        <source>channelsTemplateHelp</source>
        <translation>Wenn Sie den Namen einer von Meta genehmigten Vorlage angeben, wird statt des Textes die Vorlage gesendet.</translation>
    </message>
    <message id="channelsTemplateLang">
        <source>channelsTemplateLang</source>
        <translation>Vorlagensprache</translation>
    </message>
    <message id="channelsTemplateName">
        <source>channelsTemplateName</source>
        <translation>Vorlagenname</translation>
    </message>
    <message id="channelsTemplateTitle">
        <source>channelsTemplateTitle</source>
        <translation>WhatsApp-Vorlage (optional)</translation>
    </message>
    <message id="channelsTgBotToken">
        <source>channelsTgBotToken</source>
        <translation>Bot-Token (neu)</translation>
    </message>
    <message id="channelsTgDefaultChatId">
        <source>channelsTgDefaultChatId</source>
        <translation>Standard-Chat-ID</translation>
    </message>
    <message id="channelsTgSaved">
        <source>channelsTgSaved</source>
        <translation>Telegram-Einstellungen gespeichert.</translation>
    </message>
    <message id="channelsTokenHelp">
        <source>channelsTokenHelp</source>
        <translation>Wenn Sie das Feld leer lassen, bleibt der bisherige Token erhalten.</translation>
    </message>
    <message id="channelsTokenMissing">
        <source>channelsTokenMissing</source>
        <translation>Leer</translation>
    </message>
    <message id="channelsTokenSet">
        <source>channelsTokenSet</source>
        <translation>Hinterlegt</translation>
    </message>
    <message id="channelsTokenStatus">
        <source>channelsTokenStatus</source>
        <translation>Token-Status</translation>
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
        <translation>WhatsApp-Einstellungen gespeichert.</translation>
    </message>
    <message id="channelsWaToken">
        <source>channelsWaToken</source>
        <translation>Zugriffstoken (neu)</translation>
    </message>
    <message id="channelsWhatsApp">
        <source>channelsWhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message id="commonActive">
        <source>commonActive</source>
        <translation>Aktiv</translation>
    </message>
    <message id="commonCancel">
        <source>commonCancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="commonChoiceUnavailable">
        <source>commonChoiceUnavailable</source>
        <translation>(nicht verfügbar)</translation>
    </message>
    <message id="commonClear">
        <source>commonClear</source>
        <translation>Leeren</translation>
    </message>
    <message id="commonClose">
        <source>commonClose</source>
        <translation>Schließen</translation>
    </message>
    <message id="commonCreatedSnack">
        <source>commonCreatedSnack</source>
        <translation>Angelegt</translation>
    </message>
    <message id="commonDelete">
        <source>commonDelete</source>
        <translation>Löschen</translation>
    </message>
    <message id="commonEdit">
        <source>commonEdit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="commonExportFolderMissing">
        <source>commonExportFolderMissing</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: Ihr Ordner existiert nicht.</translation>
    </message>
    <message id="commonExportFolderReadOnly">
        <source>commonExportFolderReadOnly</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: In ihren Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message id="commonExportWriteFailed">
        <source>commonExportWriteFailed</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message id="commonInactive">
        <source>commonInactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="commonLoading">
        <source>commonLoading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="commonNoData">
        <source>commonNoData</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="commonNotSet">
        <source>commonNotSet</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message id="commonOptional">
        <source>commonOptional</source>
        <translation>Optional</translation>
    </message>
    <message id="commonRequired">
        <source>commonRequired</source>
        <translation>Erforderlich</translation>
    </message>
    <message id="commonRetry">
        <source>commonRetry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="commonSave">
        <source>commonSave</source>
        <translation>Speichern</translation>
    </message>
    <message id="commonSavedSnack">
        <source>commonSavedSnack</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="commonSaving">
        <source>commonSaving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message id="commonWholeNumber">
        <source>commonWholeNumber</source>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message id="contactPickerAdd">
        <source>contactPickerAdd</source>
        <translation>%1 Kontakte hinzufügen</translation>
    </message>
    <message id="contactPickerEmpty">
        <source>contactPickerEmpty</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message id="contactPickerMaskedNotice">
        <source>contactPickerMaskedNotice</source>
        <translation>Ihre Rolle erlaubt es nicht, vollständige Telefonnummern im Adressbuch zu sehen, daher können hier keine Empfänger hinzugefügt werden. Sie können die Nummer selbst in das Empfängerfeld eingeben oder den Administrator Ihres Unternehmens um Hilfe bitten.</translation>
    </message>
    <message id="contactPickerSearch">
        <source>contactPickerSearch</source>
        <translation>Name oder Nummer suchen...</translation>
    </message>
    <message id="contactPickerSelected">
        <source>contactPickerSelected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message id="contactPickerTitle">
        <source>contactPickerTitle</source>
        <translation>Aus Kontakten wählen</translation>
    </message>
    <message id="contactPickerToggleAll">
        <source>contactPickerToggleAll</source>
        <translation>Alle aus-/abwählen</translation>
    </message>
    <message id="contactsCreatedSnack">
        <source>contactsCreatedSnack</source>
        <translation>Kontakt angelegt</translation>
    </message>
    <message id="contactsDeleteBody">
        <source>contactsDeleteBody</source>
        <translation>„%1“ wird aus Ihren Kontakten entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="contactsDeleteTitle">
        <source>contactsDeleteTitle</source>
        <translation>Kontakt löschen?</translation>
    </message>
    <message id="contactsDeletedSnack">
        <source>contactsDeletedSnack</source>
        <translation>Kontakt gelöscht</translation>
    </message>
    <message id="contactsEditTitle">
        <source>contactsEditTitle</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message id="contactsEmpty">
        <source>contactsEmpty</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message id="contactsFieldCountry">
        <source>contactsFieldCountry</source>
        <translation>Land</translation>
    </message>
    <message id="contactsFieldDistrict">
        <source>contactsFieldDistrict</source>
        <translation>Bezirk</translation>
    </message>
    <message id="contactsFieldGender">
        <source>contactsFieldGender</source>
        <translation>Geschlecht</translation>
    </message>
    <message id="contactsFieldLandline">
        <source>contactsFieldLandline</source>
        <translation>Festnetz</translation>
    </message>
    <message id="contactsFieldMsisdn">
        <source>contactsFieldMsisdn</source>
        <translation>Telefon (5xxxxxxxxx)</translation>
    </message>
    <message id="contactsFieldMsisdnHint">
        <source>contactsFieldMsisdnHint</source>
        <translation>10-15 Ziffern; für die Türkei 5XX... ohne Ländervorwahl</translation>
    </message>
    <message id="contactsFieldName">
        <source>contactsFieldName</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="contactsFieldProvince">
        <source>contactsFieldProvince</source>
        <translation>Provinz</translation>
    </message>
    <message id="contactsFieldSector">
        <source>contactsFieldSector</source>
        <translation>Branche</translation>
    </message>
    <message id="contactsFieldTags">
        <source>contactsFieldTags</source>
        <translation>Tags</translation>
    </message>
    <message id="contactsFieldTagsHint">
        <source>contactsFieldTagsHint</source>
        <translation>Durch Kommas trennen: vip, kunde, test</translation>
    </message>
    <message id="contactsGenderFemale">
        <source>contactsGenderFemale</source>
        <translation>Weiblich</translation>
    </message>
    <message id="contactsGenderMale">
        <source>contactsGenderMale</source>
        <translation>Männlich</translation>
    </message>
    <message id="contactsGenderUnknown">
        <source>contactsGenderUnknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="contactsNewButton">
        <source>contactsNewButton</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message id="contactsNewSubmit">
        <source>contactsNewSubmit</source>
        <translation>Anlegen</translation>
    </message>
    <message id="contactsNewTitle">
        <source>contactsNewTitle</source>
        <translation>Neuen Kontakt anlegen</translation>
    </message>
    <message id="contactsRowOptedOut">
        <source>contactsRowOptedOut</source>
        <translation>ABGEMELDET</translation>
    </message>
    <message id="contactsSavedSnack">
        <source>contactsSavedSnack</source>
        <translation>Kontakt gespeichert</translation>
    </message>
    <message id="contactsSearchHint">
        <source>contactsSearchHint</source>
        <translation>Name oder Nummer suchen...</translation>
    </message>
    <message id="contactsSectionAddress">
        <source>contactsSectionAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="contactsSectionOther">
        <source>contactsSectionOther</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message id="contactsStatActive">
        <source>contactsStatActive</source>
        <translation>Aktiv</translation>
    </message>
    <message id="contactsStatOptedOut">
        <source>contactsStatOptedOut</source>
        <translation>Abgemeldet</translation>
    </message>
    <message id="contactsStatTotal">
        <source>contactsStatTotal</source>
        <translation>Gesamt</translation>
    </message>
    <message id="contactsStatusActive">
        <source>contactsStatusActive</source>
        <translation>Aktiv</translation>
    </message>
    <message id="contactsStatusOptedOut">
        <source>contactsStatusOptedOut</source>
        <translation>Abgemeldet</translation>
    </message>
    <message id="costSaverReplace">
        <source>costSaverReplace</source>
        <translation>Ähnlich aussehende Zeichen ersetzen (%1 → %2 Teile)</translation>
    </message>
    <message id="costSaverUnicodeBecause">
        <source>costSaverUnicodeBecause</source>
        <translation>Diese Zeichen machen den Text zu Unicode (UCS-2, 70 Zeichen je Teil):</translation>
    </message>
    <message id="dashboardRoleAdmin">
        <source>dashboardRoleAdmin</source>
        <translation>Administrator</translation>
    </message>
    <message id="dashboardRoleLabel">
        <source>dashboardRoleLabel</source>
        <translation>Rolle</translation>
    </message>
    <message id="dashboardRoleOperator">
        <source>dashboardRoleOperator</source>
        <translation>Operator</translation>
    </message>
    <message id="dashboardRoleSuperAdmin">
        <source>dashboardRoleSuperAdmin</source>
        <translation>Super-Administrator</translation>
    </message>
    <message id="dashboardRoleViewer">
        <source>dashboardRoleViewer</source>
        <translation>Betrachter</translation>
    </message>
    <message id="dashboardWelcome">
        <source>dashboardWelcome</source>
        <translation>Hallo %1</translation>
    </message>
    <message id="doctorsDeleteBody">
        <source>doctorsDeleteBody</source>
        <translation>Der Arzt „%1“ wird gelöscht.</translation>
    </message>
    <message id="doctorsDeleteCampaigns">
        <source>doctorsDeleteCampaigns</source>
        <translation>Kampagnen für diesen Arzt: %1.</translation>
    </message>
    <message id="doctorsDeleteSuccess">
        <source>doctorsDeleteSuccess</source>
        <translation>Arzt gelöscht.</translation>
    </message>
    <message id="doctorsDeleteTitle">
        <source>doctorsDeleteTitle</source>
        <translation>Arzt löschen?</translation>
    </message>
    <message id="doctorsEmpty">
        <source>doctorsEmpty</source>
        <translation>Noch keine Ärzte angelegt</translation>
    </message>
    <message id="doctorsEmptyHint">
        <source>doctorsEmptyHint</source>
        <translation>Legen Sie eine Ärzteliste an und verknüpfen Sie sie mit einer SMS-Regel.</translation>
    </message>
    <message id="doctorsFieldBranch">
        <source>doctorsFieldBranch</source>
        <translation>Fachrichtung</translation>
    </message>
    <message id="doctorsFieldName">
        <source>doctorsFieldName</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="doctorsFieldNotes">
        <source>doctorsFieldNotes</source>
        <translation>Notizen</translation>
    </message>
    <message id="doctorsFieldPhoneExternal">
        <source>doctorsFieldPhoneExternal</source>
        <translation>Externe Leitung</translation>
    </message>
    <message id="doctorsFieldPhoneInternal">
        <source>doctorsFieldPhoneInternal</source>
        <translation>Durchwahl</translation>
    </message>
    <message id="doctorsFieldPriority">
        <source>doctorsFieldPriority</source>
        <translation>Priorität</translation>
    </message>
    <message id="doctorsFieldRule">
        <source>doctorsFieldRule</source>
        <translation>SMS-Regel</translation>
    </message>
    <message id="doctorsFormEditTitle">
        <source>doctorsFormEditTitle</source>
        <translation>Arzt bearbeiten</translation>
    </message>
    <message id="doctorsNew">
        <source>doctorsNew</source>
        <translation>Neuer Arzt</translation>
    </message>
    <message id="doctorsNoRule">
        <source>doctorsNoRule</source>
        <translation>Keine Regel</translation>
    </message>
    <message id="doctorsPhoneExternalLabel">
        <source>doctorsPhoneExternalLabel</source>
        <translation>Extern: %1</translation>
    </message>
    <message id="doctorsPhoneInternalLabel">
        <source>doctorsPhoneInternalLabel</source>
        <translation>Durchwahl: %1</translation>
    </message>
    <message id="doctorsPriorityHint">
        <source>doctorsPriorityHint</source>
        <translation>Kleinere Zahl = höhere Priorität.</translation>
    </message>
    <message id="doctorsPriorityLabel">
        <source>doctorsPriorityLabel</source>
        <translation>Priorität: %1</translation>
    </message>
    <message id="doctorsRuleLabel">
        <source>doctorsRuleLabel</source>
        <translation>Regel: %1</translation>
    </message>
    <message id="kvkkConsentCheckbox">
        <source>kvkkConsentCheckbox</source>
        <translation>Ich habe die KVKK-Datenschutzhinweise gelesen und akzeptiere sie.</translation>
    </message>
    <message id="kvkkConsentExpired">
        <source>kvkkConsentExpired</source>
        <translation>Die Frist für die Zustimmung ist abgelaufen. Bitte kehren Sie zur Anmeldung zurück und versuchen Sie es erneut.</translation>
    </message>
    <message id="kvkkConsentIntro">
        <source>kvkkConsentIntro</source>
        <translation>Um fortzufahren, lesen und akzeptieren Sie bitte die KVKK-Datenschutzhinweise. Sie werden nur einmal danach gefragt.</translation>
    </message>
    <message id="kvkkConsentOpenText">
        <source>kvkkConsentOpenText</source>
        <translation>Datenschutzhinweise lesen</translation>
    </message>
    <message id="kvkkConsentSubmit">
        <source>kvkkConsentSubmit</source>
        <translation>Akzeptieren und weiter</translation>
    </message>
    <message id="kvkkConsentTitle">
        <source>kvkkConsentTitle</source>
        <translation>Zustimmung zu den Datenschutzhinweisen</translation>
    </message>
    <message id="linkOpenFailed">
        <source>linkOpenFailed</source>
        <translation>Die Seite konnte nicht geöffnet werden. Sie können diese Adresse in Ihrem Browser öffnen: %1</translation>
    </message>
    <message id="listClearFilters">
        <source>listClearFilters</source>
        <translation>Suche und Filter zurücksetzen</translation>
    </message>
    <message id="listNothingMatched">
        <source>listNothingMatched</source>
        <translation>Nichts passt zur Suche oder zu den Filtern.</translation>
    </message>
    <message id="localeEnglish">
        <source>localeEnglish</source>
        <translation>Englisch</translation>
    </message>
    <message id="localeFrench">
        <source>localeFrench</source>
        <translation>Französisch</translation>
    </message>
    <message id="localeGerman">
        <source>localeGerman</source>
        <translation>Deutsch</translation>
    </message>
    <message id="localeRussian">
        <source>localeRussian</source>
        <translation>Russisch</translation>
    </message>
    <message id="localeTurkish">
        <source>localeTurkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="loginEmail">
        <source>loginEmail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="loginForgotPassword">
        <source>loginForgotPassword</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message id="loginGenericError">
        <source>loginGenericError</source>
        <translation>Anmeldung fehlgeschlagen. Bitte prüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message id="loginPassword">
        <source>loginPassword</source>
        <translation>Passwort</translation>
    </message>
    <message id="loginRegisterOnWeb">
        <source>loginRegisterOnWeb</source>
        <translation>Noch kein Konto? Registrieren Sie sich auf unserer Website</translation>
    </message>
    <message id="loginSubmit">
        <source>loginSubmit</source>
        <translation>Anmelden</translation>
    </message>
    <message id="loginTitle">
        <source>loginTitle</source>
        <translation>Kalvento - Anmeldung</translation>
    </message>
    <message id="logoutConfirmBody">
        <source>logoutConfirmBody</source>
        <translation>Ihre Sitzung wird beendet und Sie kehren zum Anmeldebildschirm zurück.</translation>
    </message>
    <message id="logoutConfirmTitle">
        <source>logoutConfirmTitle</source>
        <translation>Abmelden?</translation>
    </message>
    <message id="messagesEmpty">
        <source>messagesEmpty</source>
        <translation>Noch keine Nachrichten</translation>
    </message>
    <message id="messagesExportBody">
        <source>messagesExportBody</source>
        <translation>Nachricht</translation>
    </message>
    <message id="messagesExportButton">
        <source>messagesExportButton</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="messagesExportDone">
        <source>messagesExportDone</source>
        <translation>%1 Nachrichten exportiert</translation>
    </message>
    <message id="messagesExportFilter">
        <source>messagesExportFilter</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message id="messagesExportId">
        <source>messagesExportId</source>
        <translation>ID</translation>
    </message>
    <message id="messagesExportOriginator">
        <source>messagesExportOriginator</source>
        <translation>Absender</translation>
    </message>
    <message id="messagesExportParts">
        <source>messagesExportParts</source>
        <translation>Teile</translation>
    </message>
    <message id="messagesExportProgress">
        <source>messagesExportProgress</source>
        <translation>Export läuft… bisher %1 Nachrichten</translation>
    </message>
    <message id="messagesExportRecipientCount">
        <source>messagesExportRecipientCount</source>
        <translation>Empfänger</translation>
    </message>
    <message id="messagesExportRecipients">
        <source>messagesExportRecipients</source>
        <translation>Nummern</translation>
    </message>
    <message id="messagesExportStatus">
        <source>messagesExportStatus</source>
        <translation>Status</translation>
    </message>
    <message id="messagesStatusAll">
        <source>messagesStatusAll</source>
        <translation>Alle</translation>
    </message>
    <message id="messagesStatusCancelled">
        <source>messagesStatusCancelled</source>
        <translation>Storniert</translation>
    </message>
    <message id="messagesStatusDelivered">
        <source>messagesStatusDelivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message id="messagesStatusExpired">
        <source>messagesStatusExpired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="messagesStatusFailed">
        <source>messagesStatusFailed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="messagesStatusQueued">
        <source>messagesStatusQueued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="messagesStatusSending">
        <source>messagesStatusSending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message id="messagesStatusSent">
        <source>messagesStatusSent</source>
        <translation>Gesendet</translation>
    </message>
    <message id="navAuditLog">
        <source>navAuditLog</source>
        <translation>Audit-Protokoll</translation>
    </message>
    <message id="navBalance">
        <source>navBalance</source>
        <translation>Guthaben</translation>
    </message>
    <message id="navBirthdays">
        <source>navBirthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message id="navBulkSms">
        <source>navBulkSms</source>
        <translation>Massen-SMS</translation>
    </message>
    <message id="navChannelsSend">
        <source>navChannelsSend</source>
        <translation>Kanäle — Senden</translation>
    </message>
    <message id="navChannelsSettings">
        <source>navChannelsSettings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message id="navContacts">
        <source>navContacts</source>
        <translation>Kontakte</translation>
    </message>
    <message id="navDashboard">
        <source>navDashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navDoctorCampaigns">
        <source>navDoctorCampaigns</source>
        <translation>Arztkampagnen</translation>
    </message>
    <message id="navDoctors">
        <source>navDoctors</source>
        <translation>Ärzte</translation>
    </message>
    <message id="navLogout">
        <source>navLogout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="navMessages">
        <source>navMessages</source>
        <translation>Nachrichten</translation>
    </message>
    <message id="navPayments">
        <source>navPayments</source>
        <translation>Zahlung</translation>
    </message>
    <message id="navReports">
        <source>navReports</source>
        <translation>Berichte</translation>
    </message>
    <message id="navResellers">
        <source>navResellers</source>
        <translation>Wiederverkäufer</translation>
    </message>
    <message id="navScheduledMessages">
        <source>navScheduledMessages</source>
        <translation>Geplant</translation>
    </message>
    <message id="navSendSms">
        <source>navSendSms</source>
        <translation>SMS senden</translation>
    </message>
    <message id="navSettings">
        <source>navSettings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="navSmsRules">
        <source>navSmsRules</source>
        <translation>SMS-Regeln</translation>
    </message>
    <message id="navTemplates">
        <source>navTemplates</source>
        <translation>Vorlagen</translation>
    </message>
    <message id="navWhatsAppQr">
        <source>navWhatsAppQr</source>
        <translation>WhatsApp-QR-Code</translation>
    </message>
    <message id="networkOfflineBanner">
        <source>networkOfflineBanner</source>
        <translation>Keine Netzwerkverbindung. Anfragen werden trotzdem versucht; diese Ansicht lädt neu, sobald das Netzwerk zurück ist.</translation>
    </message>
    <message id="paymentsCancelled">
        <source>paymentsCancelled</source>
        <translation>Zahlung abgebrochen.</translation>
    </message>
    <message id="paymentsExpired">
        <source>paymentsExpired</source>
        <translation>Zahlung abgelaufen.</translation>
    </message>
    <message id="paymentsFailed">
        <source>paymentsFailed</source>
        <translation>Zahlung fehlgeschlagen.</translation>
    </message>
    <message id="paymentsFeatured">
        <source>paymentsFeatured</source>
        <translation>EMPFOHLEN</translation>
    </message>
    <message id="paymentsFieldAdresError">
        <source>paymentsFieldAdresError</source>
        <translation>Die Adresse muss mindestens 10 Zeichen lang sein.</translation>
    </message>
    <message id="paymentsFieldEposta">
        <source>paymentsFieldEposta</source>
        <translation>E-Mail (optional)</translation>
    </message>
    <message id="paymentsFieldRequired">
        <source>paymentsFieldRequired</source>
        <translation>Dieses Feld ist erforderlich.</translation>
    </message>
    <message id="paymentsFieldUnvan">
        <source>paymentsFieldUnvan</source>
        <translation>Firmenname / Vollständiger Name</translation>
    </message>
    <message id="paymentsFieldVergiDairesi">
        <source>paymentsFieldVergiDairesi</source>
        <translation>Finanzamt (optional)</translation>
    </message>
    <message id="paymentsFieldVkn">
        <source>paymentsFieldVkn</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message id="paymentsFieldVknError">
        <source>paymentsFieldVknError</source>
        <translation>Geben Sie 10 oder 11 Ziffern ein.</translation>
    </message>
    <message id="paymentsFieldVknHelp">
        <source>paymentsFieldVknHelp</source>
        <translation>10-stellige Steuernummer oder 11-stellige türkische Identitätsnummer</translation>
    </message>
    <message id="paymentsFillInvoice">
        <source>paymentsFillInvoice</source>
        <translation>Ausfüllen</translation>
    </message>
    <message id="paymentsGatewayError">
        <source>paymentsGatewayError</source>
        <translation>Die Zahlungsseite konnte nicht geöffnet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="paymentsHistoryEmpty">
        <source>paymentsHistoryEmpty</source>
        <translation>Noch keine Zahlungen.</translation>
    </message>
    <message id="paymentsHistoryItem">
        <source>paymentsHistoryItem</source>
        <translation>%1 - %2 TL</translation>
    </message>
    <message id="paymentsInvoiceFormTitle">
        <source>paymentsInvoiceFormTitle</source>
        <translation>Rechnungsdaten bearbeiten</translation>
    </message>
    <message id="paymentsInvoiceMissing">
        <source>paymentsInvoiceMissing</source>
        <translation>Rechnungsdaten fehlen</translation>
    </message>
    <message id="paymentsInvoiceMissingHelp">
        <source>paymentsInvoiceMissingHelp</source>
        <translation>Gesetzliche Pflicht: Ohne VKN/TCKN, Firmenname und Adresse ist keine Zahlung möglich.</translation>
    </message>
    <message id="paymentsInvoiceRequired">
        <source>paymentsInvoiceRequired</source>
        <translation>Bitte füllen Sie zuerst Ihre Rechnungsdaten aus.</translation>
    </message>
    <message id="paymentsInvoiceSaved">
        <source>paymentsInvoiceSaved</source>
        <translation>Rechnungsdaten gespeichert.</translation>
    </message>
    <message id="paymentsNoPackages">
        <source>paymentsNoPackages</source>
        <translation>Keine aktiven Pakete. Wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message id="paymentsPackageSubtitle">
        <source>paymentsPackageSubtitle</source>
        <translation>%1 SMS - %2 TL</translation>
    </message>
    <message id="paymentsPaidBody">
        <source>paymentsPaidBody</source>
        <translation>Ihre Zahlung von %2 TL für das Paket %1 ist eingegangen. Das Guthaben wurde aktualisiert.</translation>
    </message>
    <message id="paymentsPaidTitle">
        <source>paymentsPaidTitle</source>
        <translation>Zahlung erfolgreich</translation>
    </message>
    <message id="paymentsSelectPackage">
        <source>paymentsSelectPackage</source>
        <translation>Paket wählen</translation>
    </message>
    <message id="paymentsSelectPackageProvider">
        <source>paymentsSelectPackageProvider</source>
        <translation>Wählen Sie ein Paket und eine Zahlungsart.</translation>
    </message>
    <message id="paymentsSelectProvider">
        <source>paymentsSelectProvider</source>
        <translation>Zahlungsart</translation>
    </message>
    <message id="paymentsStart">
        <source>paymentsStart</source>
        <translation>Zahlung starten</translation>
    </message>
    <message id="paymentsStatusExpired">
        <source>paymentsStatusExpired</source>
        <translation>ABGELAUFEN</translation>
    </message>
    <message id="paymentsStatusFailed">
        <source>paymentsStatusFailed</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message id="paymentsStatusPaid">
        <source>paymentsStatusPaid</source>
        <translation>BEZAHLT</translation>
    </message>
    <message id="paymentsStatusPending">
        <source>paymentsStatusPending</source>
        <translation>AUSSTEHEND</translation>
    </message>
    <message id="paymentsTabBuy">
        <source>paymentsTabBuy</source>
        <translation>Paket kaufen</translation>
    </message>
    <message id="paymentsTabHistory">
        <source>paymentsTabHistory</source>
        <translation>Verlauf</translation>
    </message>
    <message id="paymentsTabInvoice">
        <source>paymentsTabInvoice</source>
        <translation>Rechnungsdaten</translation>
    </message>
    <message id="paymentsUrlShown">
        <source>paymentsUrlShown</source>
        <translation>Die Zahlungsseite konnte nicht geöffnet und die Adresse nicht kopiert werden. Öffnen Sie diese Adresse in Ihrem Browser, um zu bezahlen:</translation>
    </message>
    <message id="paymentsUrlCopied">
        <source>paymentsUrlCopied</source>
        <translation>Zahlungs-URL in die Zwischenablage kopiert. Öffnen Sie sie in Ihrem Browser.</translation>
    </message>
    <message id="paymentsUrlRefused">
        <source>paymentsUrlRefused</source>
        <translation>Die Adresse der Zahlungsseite ist nicht sicher und wurde nicht geöffnet: %1</translation>
    </message>
    <message id="paymentsWaiting">
        <source>paymentsWaiting</source>
        <translation>Warte auf Zahlung: %1. Schließen Sie den Vorgang in Ihrem Browser ab.</translation>
    </message>
    <message id="reportsDateClear">
        <source>reportsDateClear</source>
        <translation>Leeren</translation>
    </message>
    <message id="reportsDateFilterLabel">
        <source>reportsDateFilterLabel</source>
        <translation>Datum:</translation>
    </message>
    <message id="reportsDateFrom">
        <source>reportsDateFrom</source>
        <translation>Von</translation>
    </message>
    <message id="reportsDateTo">
        <source>reportsDateTo</source>
        <translation>Bis</translation>
    </message>
    <message id="cardSentInRangeTitle">
        <source>cardSentInRangeTitle</source>
        <translation>Gesendet</translation>
    </message>
    <message id="reportsCardsPeriodHint">
        <source>reportsCardsPeriodHint</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="reportsEncodingGsm7">
        <source>reportsEncodingGsm7</source>
        <translation>GSM 7-Bit (Standard)</translation>
    </message>
    <message id="reportsEncodingTitle">
        <source>reportsEncodingTitle</source>
        <translation>Verteilung der Kodierung</translation>
    </message>
    <message id="reportsEncodingUcs2">
        <source>reportsEncodingUcs2</source>
        <translation>UCS-2 (türkische Zeichen)</translation>
    </message>
    <message id="reportsExportCount">
        <source>reportsExportCount</source>
        <translation>Anzahl</translation>
    </message>
    <message id="reportsExportDone">
        <source>reportsExportDone</source>
        <translation>Bericht exportiert</translation>
    </message>
    <message id="reportsExportFigures">
        <source>reportsExportFigures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message id="reportsExportItem">
        <source>reportsExportItem</source>
        <translation>Eintrag</translation>
    </message>
    <message id="reportsExportRunning">
        <source>reportsExportRunning</source>
        <translation>Bericht wird exportiert…</translation>
    </message>
    <message id="reportsExportSection">
        <source>reportsExportSection</source>
        <translation>Bereich</translation>
    </message>
    <message id="reportsExportShare">
        <source>reportsExportShare</source>
        <translation>Anteil</translation>
    </message>
    <message id="reportsTopOriginatorsEmpty">
        <source>reportsTopOriginatorsEmpty</source>
        <translation>Keine Daten zu Absenderkennungen in diesem Zeitraum</translation>
    </message>
    <message id="reportsTopOriginatorsTitle">
        <source>reportsTopOriginatorsTitle</source>
        <translation>Häufigste Absenderkennungen</translation>
    </message>
    <message id="reportsTopRecipientsEmpty">
        <source>reportsTopRecipientsEmpty</source>
        <translation>Keine Empfängerdaten in diesem Zeitraum</translation>
    </message>
    <message id="reportsTopRecipientsTitle">
        <source>reportsTopRecipientsTitle</source>
        <translation>Häufigste Empfänger</translation>
    </message>
    <message id="resellerAccessDeniedBody">
        <source>resellerAccessDeniedBody</source>
        <translation>Dieses Konto ist kein Wiederverkäufer oder wurde noch nicht freigegeben. Wenden Sie sich an den Administrator, um den Wiederverkäuferzugang zu beantragen.</translation>
    </message>
    <message id="resellerAccessDeniedTitle">
        <source>resellerAccessDeniedTitle</source>
        <translation>Wiederverkäuferzugang erforderlich</translation>
    </message>
    <message id="resellerActionNewChild">
        <source>resellerActionNewChild</source>
        <translation>Neuen Kunden anlegen</translation>
    </message>
    <message id="resellerActionReverse">
        <source>resellerActionReverse</source>
        <translation>Stornieren</translation>
    </message>
    <message id="resellerActionSaving">
        <source>resellerActionSaving</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message id="resellerActionTransfer">
        <source>resellerActionTransfer</source>
        <translation>Übertragen</translation>
    </message>
    <message id="resellerChildCreatedSnack">
        <source>resellerChildCreatedSnack</source>
        <translation>Unterkunde angelegt.</translation>
    </message>
    <message id="resellerChildrenEmpty">
        <source>resellerChildrenEmpty</source>
        <translation>Noch keine Unterkunden. Nutzen Sie zum Starten die Schaltfläche unten rechts.</translation>
    </message>
    <message id="resellerChildrenTitle">
        <source>resellerChildrenTitle</source>
        <translation>Meine Unterkunden</translation>
    </message>
    <message id="resellerConfirmReverseBody">
        <source>resellerConfirmReverseBody</source>
        <translation>Der gesamte Übertragungsbetrag wird storniert. Fortfahren?</translation>
    </message>
    <message id="resellerConfirmReverseTitle">
        <source>resellerConfirmReverseTitle</source>
        <translation>Übertragung stornieren</translation>
    </message>
    <message id="resellerEmailInvalid">
        <source>resellerEmailInvalid</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="resellerFieldAdminEmail">
        <source>resellerFieldAdminEmail</source>
        <translation>E-Mail des Administrators</translation>
    </message>
    <message id="resellerFieldAdminName">
        <source>resellerFieldAdminName</source>
        <translation>Name des Administrators</translation>
    </message>
    <message id="resellerFieldAdminPassword">
        <source>resellerFieldAdminPassword</source>
        <translation>Passwort des Administrators</translation>
    </message>
    <message id="resellerFieldName">
        <source>resellerFieldName</source>
        <translation>Kundenname</translation>
    </message>
    <message id="resellerFieldSlug">
        <source>resellerFieldSlug</source>
        <translation>URL-Schlüssel</translation>
    </message>
    <message id="resellerHintAdminPassword">
        <source>resellerHintAdminPassword</source>
        <translation>Mindestens 10 Zeichen. Über einen sicheren Kanal weitergeben.</translation>
    </message>
    <message id="resellerHintSlug">
        <source>resellerHintSlug</source>
        <translation>Nur Buchstaben, Ziffern, Bindestrich und Unterstrich.</translation>
    </message>
    <message id="resellerHistoryEmpty">
        <source>resellerHistoryEmpty</source>
        <translation>Noch keine Übertragungen.</translation>
    </message>
    <message id="resellerHistoryPageInfo">
        <source>resellerHistoryPageInfo</source>
        <translation>Seite %1 / %2</translation>
    </message>
    <message id="resellerNewIntroBody">
        <source>resellerNewIntroBody</source>
        <translation>Legen Sie in Ihrem eigenen Panel ein Unterkonto an und richten Sie dessen Administrator ein. Das Startguthaben können Sie später übertragen.</translation>
    </message>
    <message id="resellerNewIntroTitle">
        <source>resellerNewIntroTitle</source>
        <translation>Neuen Unterkunden anlegen</translation>
    </message>
    <message id="resellerNewSheetSubtitle">
        <source>resellerNewSheetSubtitle</source>
        <translation>Konto und Administrator werden gemeinsam in einem Formular angelegt.</translation>
    </message>
    <message id="resellerNewSheetTitle">
        <source>resellerNewSheetTitle</source>
        <translation>Neuer Unterkunde</translation>
    </message>
    <message id="resellerPasswordMinError">
        <source>resellerPasswordMinError</source>
        <translation>Das Passwort muss mindestens 10 Zeichen lang sein.</translation>
    </message>
    <message id="resellerPlaceholderName">
        <source>resellerPlaceholderName</source>
        <translation>Beispiel: ABC Apotheke</translation>
    </message>
    <message id="resellerPlaceholderSlug">
        <source>resellerPlaceholderSlug</source>
        <translation>abc-apotheke</translation>
    </message>
    <message id="resellerReverseDone">
        <source>resellerReverseDone</source>
        <translation>Übertragung storniert.</translation>
    </message>
    <message id="resellerSectionAdminUser">
        <source>resellerSectionAdminUser</source>
        <translation>Administrator</translation>
    </message>
    <message id="resellerSectionTenantInfo">
        <source>resellerSectionTenantInfo</source>
        <translation>Kontodaten</translation>
    </message>
    <message id="resellerSummaryAvailable">
        <source>resellerSummaryAvailable</source>
        <translation>Verfügbares Guthaben</translation>
    </message>
    <message id="resellerSummaryCreditLimit">
        <source>resellerSummaryCreditLimit</source>
        <translation>Kreditlimit</translation>
    </message>
    <message id="resellerSummaryDistributed">
        <source>resellerSummaryDistributed</source>
        <translation>Insgesamt verteilt</translation>
    </message>
    <message id="resellerSummaryRemainingQuota">
        <source>resellerSummaryRemainingQuota</source>
        <translation>Verbleibendes Kontingent</translation>
    </message>
    <message id="resellerTabHistory">
        <source>resellerTabHistory</source>
        <translation>Übertragungsverlauf</translation>
    </message>
    <message id="resellerTabNew">
        <source>resellerTabNew</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message id="resellerTabSummary">
        <source>resellerTabSummary</source>
        <translation>Übersicht</translation>
    </message>
    <message id="resellerTransferAmount">
        <source>resellerTransferAmount</source>
        <translation>Menge (SMS)</translation>
    </message>
    <message id="resellerTransferAmountError">
        <source>resellerTransferAmountError</source>
        <translation>Geben Sie 1 oder mehr SMS ein.</translation>
    </message>
    <message id="resellerTransferAvailableHint">
        <source>resellerTransferAvailableHint</source>
        <translation>Verfügbar: %1 SMS</translation>
    </message>
    <message id="resellerTransferInsufficient">
        <source>resellerTransferInsufficient</source>
        <translation>Nicht genügend Guthaben.</translation>
    </message>
    <message id="resellerTransferKind">
        <source>resellerTransferKind</source>
        <translation>Übertragungsart</translation>
    </message>
    <message id="resellerTransferNote">
        <source>resellerTransferNote</source>
        <translation>Notiz (optional)</translation>
    </message>
    <message id="resellerTransferNoteHint">
        <source>resellerTransferNoteHint</source>
        <translation>Beispiel: Verlängerung Mai</translation>
    </message>
    <message id="resellerTransferReversed">
        <source>resellerTransferReversed</source>
        <translation>Zurückgebucht</translation>
    </message>
    <message id="resellerTransferSheetTitle">
        <source>resellerTransferSheetTitle</source>
        <translation>%1 - Guthabenübertragung</translation>
    </message>
    <message id="resellerUnlimited">
        <source>resellerUnlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message id="roleAdminOnlyNotice">
        <source>roleAdminOnlyNotice</source>
        <translation>Nur Administratoren können hier Änderungen vornehmen.</translation>
    </message>
    <message id="roleSendNotAllowedNotice">
        <source>roleSendNotAllowedNotice</source>
        <translation>Ihre Rolle kann diesen Bereich ansehen, aber keine Nachrichten senden.</translation>
    </message>
    <message id="scheduleChangeButton">
        <source>scheduleChangeButton</source>
        <translation>Ändern</translation>
    </message>
    <message id="scheduleDatePickerHelp">
        <source>scheduleDatePickerHelp</source>
        <translation>Sendedatum</translation>
    </message>
    <message id="scheduleModeLater">
        <source>scheduleModeLater</source>
        <translation>Später senden</translation>
    </message>
    <message id="scheduleModeLaterHint">
        <source>scheduleModeLaterHint</source>
        <translation>Die Nachricht wird für ein bestimmtes Datum und eine bestimmte Uhrzeit eingeplant.</translation>
    </message>
    <message id="scheduleModeNow">
        <source>scheduleModeNow</source>
        <translation>Jetzt senden</translation>
    </message>
    <message id="scheduleModeNowHint">
        <source>scheduleModeNowHint</source>
        <translation>Die Nachricht wird sofort eingereiht; der Versand beginnt innerhalb weniger Minuten.</translation>
    </message>
    <message id="scheduleNotSelected">
        <source>scheduleNotSelected</source>
        <translation>Kein Datum gewählt</translation>
    </message>
    <message id="scheduleQueuedSnack">
        <source>scheduleQueuedSnack</source>
        <translation>%1 Nachricht(en) geplant</translation>
    </message>
    <message id="scheduleRequiredError">
        <source>scheduleRequiredError</source>
        <translation>Wählen Sie für den späteren Versand zuerst ein Datum.</translation>
    </message>
    <message id="scheduleSectionTitle">
        <source>scheduleSectionTitle</source>
        <translation>Sendezeitpunkt</translation>
    </message>
    <message id="scheduleSelectButton">
        <source>scheduleSelectButton</source>
        <translation>Datum wählen</translation>
    </message>
    <message id="scheduleSubmitDefault">
        <source>scheduleSubmitDefault</source>
        <translation>Planen</translation>
    </message>
    <message id="scheduleSubmitWithCount">
        <source>scheduleSubmitWithCount</source>
        <translation>Für %1 Empfänger planen</translation>
    </message>
    <message id="scheduleTooSoonError">
        <source>scheduleTooSoonError</source>
        <translation>Der geplante Zeitpunkt muss mindestens 1 Minute in der Zukunft liegen.</translation>
    </message>
    <message id="scheduledCancelConfirmBody">
        <source>scheduledCancelConfirmBody</source>
        <translation>Dies kann nicht rückgängig gemacht werden. Die Nachricht wird aus der Warteschlange entfernt und reservierte Credits werden erstattet.</translation>
    </message>
    <message id="scheduledCancelConfirmTitle">
        <source>scheduledCancelConfirmTitle</source>
        <translation>Diese geplante Nachricht stornieren?</translation>
    </message>
    <message id="scheduledCancelSuccess">
        <source>scheduledCancelSuccess</source>
        <translation>Geplante Nachricht storniert</translation>
    </message>
    <message id="scheduledCancelSuccessWithCredits">
        <source>scheduledCancelSuccessWithCredits</source>
        <translation>Geplante Nachricht storniert. %1 Credit(s) erstattet.</translation>
    </message>
    <message id="scheduledCancelTooltip">
        <source>scheduledCancelTooltip</source>
        <translation>Stornieren</translation>
    </message>
    <message id="scheduledEditBodyLabel">
        <source>scheduledEditBodyLabel</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="scheduledEditRunAtLabel">
        <source>scheduledEditRunAtLabel</source>
        <translation>Sendezeit</translation>
    </message>
    <message id="scheduledEditSuccess">
        <source>scheduledEditSuccess</source>
        <translation>Geplante Nachricht aktualisiert</translation>
    </message>
    <message id="scheduledEditTitle">
        <source>scheduledEditTitle</source>
        <translation>Geplante Nachricht bearbeiten</translation>
    </message>
    <message id="scheduledEmptyHint">
        <source>scheduledEmptyHint</source>
        <translation>Nutzen Sie im Bildschirm „SMS senden“ die Option „Später senden“, um Nachrichten zu planen.</translation>
    </message>
    <message id="scheduledEmptyTitle">
        <source>scheduledEmptyTitle</source>
        <translation>Keine geplanten Nachrichten für diesen Filter</translation>
    </message>
    <message id="scheduledFilterAll">
        <source>scheduledFilterAll</source>
        <translation>Alle</translation>
    </message>
    <message id="scheduledPartsLabel">
        <source>scheduledPartsLabel</source>
        <translation>%1 Teil(e)</translation>
    </message>
    <message id="scheduledRecipientsLabel">
        <source>scheduledRecipientsLabel</source>
        <translation>%1 Empfänger</translation>
    </message>
    <message id="scheduledStatCancelled">
        <source>scheduledStatCancelled</source>
        <translation>STORNIERT</translation>
    </message>
    <message id="scheduledStatFired">
        <source>scheduledStatFired</source>
        <translation>GESENDET</translation>
    </message>
    <message id="scheduledStatPending">
        <source>scheduledStatPending</source>
        <translation>AUSSTEHEND</translation>
    </message>
    <message id="scheduledStatusPending">
        <source>scheduledStatusPending</source>
        <translation>Ausstehend</translation>
    </message>
    <message id="sectionMonthlyChartEmpty">
        <source>sectionMonthlyChartEmpty</source>
        <translation>Noch keine Nachrichten gesendet</translation>
    </message>
    <message id="sectionMonthlyChartTitle">
        <source>sectionMonthlyChartTitle</source>
        <translation>Letzte 12 Monate - Nachrichtenvolumen</translation>
    </message>
    <message id="sectionQuickActionsTitle">
        <source>sectionQuickActionsTitle</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message id="sectionStatusBreakdownTitle">
        <source>sectionStatusBreakdownTitle</source>
        <translation>Verteilung nach Status</translation>
    </message>
    <message id="sendSmsAllFailedSnack">
        <source>sendSmsAllFailedSnack</source>
        <translation>Es konnte keine Nachricht gesendet werden</translation>
    </message>
    <message id="sendSmsBalanceWarning">
        <source>sendSmsBalanceWarning</source>
        <translation>Guthaben reicht nicht aus. Verfügbar: %1 Teile, benötigt: %2 Teile</translation>
    </message>
    <message id="sendSmsCharLimit">
        <source>sendSmsCharLimit</source>
        <translation>Limit: %1</translation>
    </message>
    <message id="sendSmsCharUnit">
        <source>sendSmsCharUnit</source>
        <translation>Zeichen</translation>
    </message>
    <message id="sendSmsLegalNoticeAdd">
        <source>sendSmsLegalNoticeAdd</source>
        <translation>Abmeldehinweis einfügen</translation>
    </message>
    <message id="sendSmsLegalNoticeAdded">
        <source>sendSmsLegalNoticeAdded</source>
        <translation>Abmeldehinweis eingefügt</translation>
    </message>
    <message id="sendSmsMessageLabel">
        <source>sendSmsMessageLabel</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="sendSmsMessagePlaceholder">
        <source>sendSmsMessagePlaceholder</source>
        <translation>Geben Sie hier Ihre Nachricht ein...</translation>
    </message>
    <message id="sendSmsMessageRequired">
        <source>sendSmsMessageRequired</source>
        <translation>Der Nachrichtentext darf nicht leer sein</translation>
    </message>
    <message id="sendSmsPartsUnit">
        <source>sendSmsPartsUnit</source>
        <translation>Teile</translation>
    </message>
    <message id="sendSmsPickFromContacts">
        <source>sendSmsPickFromContacts</source>
        <translation>Aus Kontakten</translation>
    </message>
    <message id="sendSmsRecipientsCount">
        <source>sendSmsRecipientsCount</source>
        <translation>%1 Empfänger erkannt</translation>
    </message>
    <message id="sendSmsRecipientsHint">
        <source>sendSmsRecipientsHint</source>
        <translation>Eine Nummer pro Zeile oder durch Komma/Leerzeichen getrennt</translation>
    </message>
    <message id="sendSmsRecipientsLabel">
        <source>sendSmsRecipientsLabel</source>
        <translation>Empfänger</translation>
    </message>
    <message id="sendSmsRecipientsPlaceholder">
        <source>sendSmsRecipientsPlaceholder</source>
        <translation>5xxxxxxxxx
5xxxxxxxxx, 5xxxxxxxxx</translation>
    </message>
    <message id="sendSmsRecipientsRequired">
        <source>sendSmsRecipientsRequired</source>
        <translation>Fügen Sie mindestens einen Empfänger hinzu</translation>
    </message>
    <message id="sendSmsSenderDefaultHint">
        <source>sendSmsSenderDefaultHint</source>
        <translation>Leer lassen, um die Standard-Absenderkennung Ihres Unternehmens zu verwenden.</translation>
    </message>
    <message id="sendSmsSenderHint">
        <source>sendSmsSenderHint</source>
        <translation>Von der BTK genehmigte Kennung (max. 11 Zeichen, Buchstaben+Ziffern)</translation>
    </message>
    <message id="sendSmsSenderLabel">
        <source>sendSmsSenderLabel</source>
        <translation>Absenderkennung</translation>
    </message>
    <message id="sendSmsSenderPlaceholder">
        <source>sendSmsSenderPlaceholder</source>
        <translation>Beispiel: KALVENTO</translation>
    </message>
    <message id="sendSmsSubmitDefault">
        <source>sendSmsSubmitDefault</source>
        <translation>Senden</translation>
    </message>
    <message id="sendSmsSubmitWithCount">
        <source>sendSmsSubmitWithCount</source>
        <translation>An %1 Empfänger senden</translation>
    </message>
    <message id="sendSmsSubtitle">
        <source>sendSmsSubtitle</source>
        <translation>Verfügbares Guthaben: %1 Teile</translation>
    </message>
    <message id="sendSmsSuccessSnack">
        <source>sendSmsSuccessSnack</source>
        <translation>%1 Nachrichten eingereiht</translation>
    </message>
    <message id="sendSmsSummaryBalance">
        <source>sendSmsSummaryBalance</source>
        <translation>Aktuelles Guthaben:</translation>
    </message>
    <message id="sendSmsSummaryParts">
        <source>sendSmsSummaryParts</source>
        <translation>%1 Teile</translation>
    </message>
    <message id="sendSmsSummaryTotal">
        <source>sendSmsSummaryTotal</source>
        <translation>Abzubuchen insgesamt:</translation>
    </message>
    <message id="sendSmsTooManyRecipients">
        <source>sendSmsTooManyRecipients</source>
        <translation>Ein einzelner Versand kann bis zu %1 Empfänger umfassen. Nutzen Sie für größere Listen Massen-SMS.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich zu Ihrer Sicherheit erneut an.</translation>
    </message>
    <message id="sessionExpiresSoon">
        <source>sessionExpiresSoon</source>
        <translation>Zu Ihrer Sicherheit läuft Ihre Sitzung in wenigen Tagen ab. Danach werden Sie gebeten, sich erneut anzumelden.</translation>
    </message>
    <message id="settingsAlertAdminOnly">
        <source>settingsAlertAdminOnly</source>
        <translation>Nur Administratoren können diese Einstellungen ändern.</translation>
    </message>
    <message id="settingsAlertEmailsHint">
        <source>settingsAlertEmailsHint</source>
        <translation>Durch Kommas getrennt (max. 5 Adressen)</translation>
    </message>
    <message id="settingsAlertEmailsLabel">
        <source>settingsAlertEmailsLabel</source>
        <translation>E-Mail-Adressen für Benachrichtigungen</translation>
    </message>
    <message id="settingsAlertSaved">
        <source>settingsAlertSaved</source>
        <translation>Einstellungen für Guthabenwarnungen aktualisiert</translation>
    </message>
    <message id="settingsAlertTest">
        <source>settingsAlertTest</source>
        <translation>Testwarnung</translation>
    </message>
    <message id="settingsAlertTestQueued">
        <source>settingsAlertTestQueued</source>
        <translation>Testwarnung eingereiht</translation>
    </message>
    <message id="settingsAlertThresholdInvalid">
        <source>settingsAlertThresholdInvalid</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message id="settingsAlertThresholdsHint">
        <source>settingsAlertThresholdsHint</source>
        <translation>Durch Kommas getrennt (1-5 Werte). Beispiel: 500, 100</translation>
    </message>
    <message id="settingsAlertThresholdsLabel">
        <source>settingsAlertThresholdsLabel</source>
        <translation>Guthaben-Schwellenwerte</translation>
    </message>
    <message id="settingsAlertThresholdsRequired">
        <source>settingsAlertThresholdsRequired</source>
        <translation>Geben Sie mindestens einen Schwellenwert ein</translation>
    </message>
    <message id="settingsKvkkConfirmBody">
        <source>settingsKvkkConfirmBody</source>
        <translation>Der Widerruf der Einwilligung wirkt sich auf Kontodienste und Berichte aus.</translation>
    </message>
    <message id="settingsKvkkConfirmTitle">
        <source>settingsKvkkConfirmTitle</source>
        <translation>Widerrufsantrag senden?</translation>
    </message>
    <message id="settingsKvkkConfirmYes">
        <source>settingsKvkkConfirmYes</source>
        <translation>Antrag senden</translation>
    </message>
    <message id="settingsKvkkConsentAt">
        <source>settingsKvkkConsentAt</source>
        <translation>Eingewilligt am</translation>
    </message>
    <message id="settingsKvkkConsentNone">
        <source>settingsKvkkConsentNone</source>
        <translation>Noch keine Einwilligung gespeichert</translation>
    </message>
    <message id="settingsKvkkConsentTitle">
        <source>settingsKvkkConsentTitle</source>
        <translation>Datenschutz-/KVKK-Einwilligung erteilt</translation>
    </message>
    <message id="settingsKvkkReasonHint">
        <source>settingsKvkkReasonHint</source>
        <translation>Beschreiben Sie kurz den Grund (max. 500 Zeichen)</translation>
    </message>
    <message id="settingsKvkkReasonLabel">
        <source>settingsKvkkReasonLabel</source>
        <translation>Grund (optional)</translation>
    </message>
    <message id="settingsKvkkRevokeBody">
        <source>settingsKvkkRevokeBody</source>
        <translation>Um Ihre erteilte KVKK-/Datenschutz-Einwilligung zu widerrufen, füllen Sie das folgende Formular aus. Ihr Antrag wird innerhalb von 10 Werktagen bearbeitet.</translation>
    </message>
    <message id="settingsKvkkRevokeTitle">
        <source>settingsKvkkRevokeTitle</source>
        <translation>Einwilligung widerrufen</translation>
    </message>
    <message id="settingsKvkkSent">
        <source>settingsKvkkSent</source>
        <translation>Ihr Antrag ist eingegangen</translation>
    </message>
    <message id="settingsKvkkSubmit">
        <source>settingsKvkkSubmit</source>
        <translation>Widerruf beantragen</translation>
    </message>
    <message id="settingsPasswordConfirm">
        <source>settingsPasswordConfirm</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message id="settingsPasswordCurrent">
        <source>settingsPasswordCurrent</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message id="settingsPasswordHide">
        <source>settingsPasswordHide</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="settingsPasswordIntro">
        <source>settingsPasswordIntro</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein und wählen Sie ein neues Passwort mit mindestens 12 Zeichen.</translation>
    </message>
    <message id="settingsPasswordMin12">
        <source>settingsPasswordMin12</source>
        <translation>Mindestens 12 Zeichen erforderlich</translation>
    </message>
    <message id="settingsPasswordMismatch">
        <source>settingsPasswordMismatch</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="settingsPasswordNew">
        <source>settingsPasswordNew</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="settingsPasswordRequired">
        <source>settingsPasswordRequired</source>
        <translation>Dieses Feld ist erforderlich</translation>
    </message>
    <message id="settingsPasswordSave">
        <source>settingsPasswordSave</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="settingsPasswordSaved">
        <source>settingsPasswordSaved</source>
        <translation>Passwort geändert</translation>
    </message>
    <message id="settingsPasswordShow">
        <source>settingsPasswordShow</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="settingsProfileDefaultOriginator">
        <source>settingsProfileDefaultOriginator</source>
        <translation>Standard-Absenderkennung</translation>
    </message>
    <message id="settingsProfileDefaultOriginatorHint">
        <source>settingsProfileDefaultOriginatorHint</source>
        <translation>Von der BTK genehmigt (max. 11 Zeichen)</translation>
    </message>
    <message id="settingsProfileName">
        <source>settingsProfileName</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="settingsProfileNameRequired">
        <source>settingsProfileNameRequired</source>
        <translation>Der Name muss mindestens 2 Zeichen lang sein</translation>
    </message>
    <message id="settingsProfileSaved">
        <source>settingsProfileSaved</source>
        <translation>Profil aktualisiert</translation>
    </message>
    <message id="settingsProfileTenantName">
        <source>settingsProfileTenantName</source>
        <translation>Name der Organisation</translation>
    </message>
    <message id="settingsProfileTenantSection">
        <source>settingsProfileTenantSection</source>
        <translation>Einstellungen der Organisation / des Kontos</translation>
    </message>
    <message id="settingsProfileWebhookUrl">
        <source>settingsProfileWebhookUrl</source>
        <translation>Webhook-URL</translation>
    </message>
    <message id="settingsTabBalanceAlert">
        <source>settingsTabBalanceAlert</source>
        <translation>Guthabenwarnung</translation>
    </message>
    <message id="settingsTabKvkk">
        <source>settingsTabKvkk</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="settingsTabProfile">
        <source>settingsTabProfile</source>
        <translation>Profil</translation>
    </message>
    <message id="signInInterrupted">
        <source>signInInterrupted</source>
        <translation>Die Anmeldung konnte nicht abgeschlossen werden, weil die Verbindung unterbrochen wurde. Bitte prüfen Sie Ihre Internetverbindung und melden Sie sich erneut an.</translation>
    </message>
    <message id="signInStorageFailed">
        <source>signInStorageFailed</source>
        <translation>Die Anmeldung konnte nicht abgeschlossen werden, weil Ihre Sitzungsdaten auf diesem Gerät nicht gespeichert werden konnten. Bitte prüfen Sie die Sicherheitseinstellungen Ihres Geräts (Bildschirmsperre, Speicherberechtigung) und versuchen Sie es erneut.</translation>
    </message>
    <message id="keyringMissingTitle">
        <source>keyringMissingTitle</source>
        <translation>Kein Schlüsselbund auf diesem Desktop</translation>
    </message>
    <message id="keyringMissingBody">
        <source>keyringMissingBody</source>
        <translation>Kalvento bewahrt Ihre Sitzung im Schlüsselbund des Desktops (einem Secret Service) auf, doch dieser Desktop hat keinen. Damit Sie zwischen zwei Starts angemeldet bleiben, installieren Sie einen, zum Beispiel GNOME Keyring, KeePassXC mit seiner Secret-Service-Integration oder KWallet, und starten Sie Kalvento dann neu.</translation>
    </message>
    <message id="keyringRunOnlyOffer">
        <source>keyringRunOnlyOffer</source>
        <translation>Sie können auch angemeldet bleiben, bis Sie Kalvento beenden: Ihre Sitzung wird dann nur im Arbeitsspeicher gehalten, nirgends gespeichert, und beim nächsten Start melden Sie sich erneut an.</translation>
    </message>
    <message id="keyringRunOnlyAccept">
        <source>keyringRunOnlyAccept</source>
        <translation>Bis zum Beenden angemeldet bleiben</translation>
    </message>
    <message id="keyringRunOnlyDecline">
        <source>keyringRunOnlyDecline</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message id="keyringRunOnlyNote">
        <source>keyringRunOnlyNote</source>
        <translation>Ihre Sitzung wird nur im Arbeitsspeicher gehalten, bis Sie Kalvento beenden. Beim nächsten Start melden Sie sich erneut an.</translation>
    </message>
    <message id="smsDetailCost">
        <source>smsDetailCost</source>
        <translation>Kosten</translation>
    </message>
    <message id="smsDetailCreated">
        <source>smsDetailCreated</source>
        <translation>Erstellt</translation>
    </message>
    <message id="smsDetailEncoding">
        <source>smsDetailEncoding</source>
        <translation>Kodierung</translation>
    </message>
    <message id="smsDetailGateway">
        <source>smsDetailGateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="smsDetailMasked">
        <source>smsDetailMasked</source>
        <translation>Maskiert</translation>
    </message>
    <message id="smsDetailNoRecipients">
        <source>smsDetailNoRecipients</source>
        <translation>Keine Empfänger gefunden</translation>
    </message>
    <message id="smsDetailRecipients">
        <source>smsDetailRecipients</source>
        <translation>%1 Empfänger</translation>
    </message>
    <message id="smsRulesDeleteBody">
        <source>smsRulesDeleteBody</source>
        <translation>Die Regel „%1“ wird gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="smsRulesDeleteSuccess">
        <source>smsRulesDeleteSuccess</source>
        <translation>Regel gelöscht.</translation>
    </message>
    <message id="smsRulesDeleteTitle">
        <source>smsRulesDeleteTitle</source>
        <translation>Regel löschen?</translation>
    </message>
    <message id="smsRulesEmpty">
        <source>smsRulesEmpty</source>
        <translation>Noch keine SMS-Regeln</translation>
    </message>
    <message id="smsRulesEmptyHint">
        <source>smsRulesEmptyHint</source>
        <translation>Legen Sie die Zeiten der Ärzte für Werktage, Wochenende und Mittagspause fest.</translation>
    </message>
    <message id="smsRulesFieldEnd">
        <source>smsRulesFieldEnd</source>
        <translation>Ende</translation>
    </message>
    <message id="smsRulesFieldGenderFilter">
        <source>smsRulesFieldGenderFilter</source>
        <translation>Geschlechterfilter</translation>
    </message>
    <message id="smsRulesFieldInnerLines">
        <source>smsRulesFieldInnerLines</source>
        <translation>Interne Leitungen</translation>
    </message>
    <message id="smsRulesFieldLunchActive">
        <source>smsRulesFieldLunchActive</source>
        <translation>Mittagspause aktiv</translation>
    </message>
    <message id="smsRulesFieldName">
        <source>smsRulesFieldName</source>
        <translation>Regelname</translation>
    </message>
    <message id="smsRulesFieldOuterLines">
        <source>smsRulesFieldOuterLines</source>
        <translation>Externe Leitungen</translation>
    </message>
    <message id="smsRulesFieldStart">
        <source>smsRulesFieldStart</source>
        <translation>Beginn</translation>
    </message>
    <message id="smsRulesFormEditTitle">
        <source>smsRulesFormEditTitle</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message id="smsRulesFormNewTitle">
        <source>smsRulesFormNewTitle</source>
        <translation>Neue SMS-Regel</translation>
    </message>
    <message id="smsRulesGenderFemale">
        <source>smsRulesGenderFemale</source>
        <translation>Nur Frauen</translation>
    </message>
    <message id="smsRulesGenderHint">
        <source>smsRulesGenderHint</source>
        <translation>Bei „Nur …“ werden Kontakte ohne Angabe zum Geschlecht ausgeschlossen.</translation>
    </message>
    <message id="smsRulesGenderMale">
        <source>smsRulesGenderMale</source>
        <translation>Nur Männer</translation>
    </message>
    <message id="smsRulesLinesLabel">
        <source>smsRulesLinesLabel</source>
        <translation>Extern: %1 | Intern: %2</translation>
    </message>
    <message id="smsRulesLunchLabel">
        <source>smsRulesLunchLabel</source>
        <translation>Mittagspause: %1</translation>
    </message>
    <message id="smsRulesNew">
        <source>smsRulesNew</source>
        <translation>Neue Regel</translation>
    </message>
    <message id="smsRulesSaturdayLabel">
        <source>smsRulesSaturdayLabel</source>
        <translation>Samstag: %1</translation>
    </message>
    <message id="smsRulesSectionSaturday">
        <source>smsRulesSectionSaturday</source>
        <translation>Samstag</translation>
    </message>
    <message id="smsRulesSectionSunday">
        <source>smsRulesSectionSunday</source>
        <translation>Sonntag</translation>
    </message>
    <message id="smsRulesSectionWeekday">
        <source>smsRulesSectionWeekday</source>
        <translation>Werktage</translation>
    </message>
    <message id="smsRulesSundayLabel">
        <source>smsRulesSundayLabel</source>
        <translation>Sonntag: %1</translation>
    </message>
    <message id="smsRulesWeekdayLabel">
        <source>smsRulesWeekdayLabel</source>
        <translation>Werktage: %1</translation>
    </message>
    <message id="statusCancelled">
        <source>statusCancelled</source>
        <translation>Storniert</translation>
    </message>
    <message id="statusDelivered">
        <source>statusDelivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message id="statusQueued">
        <source>statusQueued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="templatesCardActive">
        <source>templatesCardActive</source>
        <translation>AKTIV</translation>
    </message>
    <message id="templatesCardInactive">
        <source>templatesCardInactive</source>
        <translation>INAKTIV</translation>
    </message>
    <message id="templatesCharCount">
        <source>templatesCharCount</source>
        <translation>%1 / %2 Zeichen</translation>
    </message>
    <message id="templatesCreatedSnack">
        <source>templatesCreatedSnack</source>
        <translation>Vorlage angelegt</translation>
    </message>
    <message id="templatesDeleteBody">
        <source>templatesDeleteBody</source>
        <translation>Die Vorlage „%1“ wird gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="templatesDeleteTitle">
        <source>templatesDeleteTitle</source>
        <translation>Vorlage löschen?</translation>
    </message>
    <message id="templatesDeletedSnack">
        <source>templatesDeletedSnack</source>
        <translation>Vorlage gelöscht</translation>
    </message>
    <message id="templatesDetectedVars">
        <source>templatesDetectedVars</source>
        <translation>Erkannte Variablen:</translation>
    </message>
    <message id="templatesEditTitle">
        <source>templatesEditTitle</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message id="templatesEmpty">
        <source>templatesEmpty</source>
        <translation>Noch keine Vorlagen</translation>
    </message>
    <message id="templatesEncodingLabel">
        <source>templatesEncodingLabel</source>
        <translation>Kodierung:</translation>
    </message>
    <message id="templatesFieldBody">
        <source>templatesFieldBody</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="templatesFieldBodyHint">
        <source>templatesFieldBodyHint</source>
        <translation>Variablen in doppelte geschweifte Klammern setzen (Beispiel: name, nachname)</translation>
    </message>
    <message id="templatesFieldIsActiveHint">
        <source>templatesFieldIsActiveHint</source>
        <translation>Inaktive Vorlagen werden im Bildschirm „SMS senden“ nicht angezeigt</translation>
    </message>
    <message id="templatesFieldName">
        <source>templatesFieldName</source>
        <translation>Vorlagenname</translation>
    </message>
    <message id="templatesNewButton">
        <source>templatesNewButton</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message id="templatesSavedSnack">
        <source>templatesSavedSnack</source>
        <translation>Vorlage gespeichert</translation>
    </message>
    <message id="templatesSearchHint">
        <source>templatesSearchHint</source>
        <translation>Name oder Text suchen...</translation>
    </message>
    <message id="templatesSendWith">
        <source>templatesSendWith</source>
        <translation>Mit dieser Vorlage senden</translation>
    </message>
    <message id="templatesStatInactive">
        <source>templatesStatInactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="templatesStatusInactive">
        <source>templatesStatusInactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message id="twoFactorCodeLabel">
        <source>twoFactorCodeLabel</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message id="twoFactorInvalidCode">
        <source>twoFactorInvalidCode</source>
        <translation>Der Code konnte nicht bestätigt werden. Bitte prüfen Sie ihn; ist er abgelaufen, kehren Sie zur Anmeldung zurück und versuchen Sie es erneut.</translation>
    </message>
    <message id="twoFactorPrompt">
        <source>twoFactorPrompt</source>
        <translation>Geben Sie den 6-stelligen Code aus Ihrer Authenticator-App ein</translation>
    </message>
    <message id="twoFactorRecoveryLabel">
        <source>twoFactorRecoveryLabel</source>
        <translation>Wiederherstellungscode</translation>
    </message>
    <message id="twoFactorRecoveryPrompt">
        <source>twoFactorRecoveryPrompt</source>
        <translation>Geben Sie einen Ihrer zuvor gespeicherten Wiederherstellungscodes ein</translation>
    </message>
    <message id="twoFactorSetupNotice">
        <source>twoFactorSetupNotice</source>
        <translation>Für Ihr Konto ist die Zwei-Faktor-Authentifizierung vorgeschrieben, sie wurde aber noch nicht eingerichtet. Sie können sie in wenigen Minuten im Web-Panel einrichten und sich dann erneut in der App anmelden.</translation>
    </message>
    <message id="twoFactorSetupOpenWeb">
        <source>twoFactorSetupOpenWeb</source>
        <translation>Im Web-Panel einrichten</translation>
    </message>
    <message id="twoFactorSubmit">
        <source>twoFactorSubmit</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="twoFactorTitle">
        <source>twoFactorTitle</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message id="twoFactorUseRecovery">
        <source>twoFactorUseRecovery</source>
        <translation>Wiederherstellungscode verwenden</translation>
    </message>
    <message id="twoFactorUseTotp">
        <source>twoFactorUseTotp</source>
        <translation>Code aus der Authenticator-App verwenden</translation>
    </message>
    <message id="updateAvailableBody">
        <source>updateAvailableBody</source>
        <translation>Kalvento %1 ist erschienen. Wir empfehlen das Update, um die neuesten Funktionen und Fehlerbehebungen zu erhalten.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>updateAvailableTitle</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="updateCopyLink">
        <source>updateCopyLink</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message id="updateLater">
        <source>updateLater</source>
        <translation>Später erinnern</translation>
    </message>
    <message id="updateLinkCopied">
        <source>updateLinkCopied</source>
        <translation>Adresse kopiert.</translation>
    </message>
    <message id="updateNow">
        <source>updateNow</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message id="updateOpenFailed">
        <source>updateOpenFailed</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden. Fügen Sie die folgende Adresse in Ihren Browser ein, um die neue Version herunterzuladen.</translation>
    </message>
    <message id="updateReleaseNotes">
        <source>updateReleaseNotes</source>
        <translation>Neuerungen:</translation>
    </message>
    <message id="waQrConfirmStop">
        <source>waQrConfirmStop</source>
        <translation>Die WhatsApp-Verbindung wird getrennt. Fortfahren?</translation>
    </message>
    <message id="waQrConnect">
        <source>waQrConnect</source>
        <translation>QR erzeugen</translation>
    </message>
    <message id="waQrConnectedOk">
        <source>waQrConnectedOk</source>
        <translation>Verbindung aktiv</translation>
    </message>
    <message id="waQrCurrentStatus">
        <source>waQrCurrentStatus</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message id="waQrDisconnect">
        <source>waQrDisconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="waQrErrorBadSession">
        <source>waQrErrorBadSession</source>
        <translation>Sitzungsdaten beschädigt. Bitte scannen Sie den QR-Code erneut.</translation>
    </message>
    <message id="waQrErrorConflict">
        <source>waQrErrorConflict</source>
        <translation>Dieselbe Nummer wurde auf einem anderen Gerät in WhatsApp Web geöffnet. Schließen Sie die andere Sitzung und verbinden Sie sich erneut.</translation>
    </message>
    <message id="waQrErrorConnectionClosed">
        <source>waQrErrorConnectionClosed</source>
        <translation>Die Verbindung wurde vorübergehend unterbrochen. Sie wird automatisch wiederhergestellt.</translation>
    </message>
    <message id="waQrErrorConnectionTimeout">
        <source>waQrErrorConnectionTimeout</source>
        <translation>Zeitüberschreitung der Verbindung. Das System verbindet sich erneut.</translation>
    </message>
    <message id="waQrErrorForbidden">
        <source>waQrErrorForbidden</source>
        <translation>Zugriff von Ihrem WhatsApp-Konto verweigert.</translation>
    </message>
    <message id="waQrErrorLoggedOut">
        <source>waQrErrorLoggedOut</source>
        <translation>Die WhatsApp-Sitzung wurde auf Ihrem Telefon beendet oder das Konto wurde gesperrt. Bitte scannen Sie den QR-Code erneut.</translation>
    </message>
    <message id="waQrErrorMultideviceMismatch">
        <source>waQrErrorMultideviceMismatch</source>
        <translation>Multi-Geräte-Konflikt. Bitte aktualisieren Sie WhatsApp.</translation>
    </message>
    <message id="waQrErrorQrExpired">
        <source>waQrErrorQrExpired</source>
        <translation>QR-Code abgelaufen. Erzeugen Sie einen neuen.</translation>
    </message>
    <message id="waQrErrorRestartRequired">
        <source>waQrErrorRestartRequired</source>
        <translation>Die WhatsApp-Sitzung muss neu gestartet werden.</translation>
    </message>
    <message id="waQrErrorUnknown">
        <source>waQrErrorUnknown</source>
        <translation>Ein unbekannter Verbindungsfehler ist aufgetreten.</translation>
    </message>
    <message id="waQrHowto1">
        <source>waQrHowto1</source>
        <translation>Öffnen Sie auf Ihrem Telefon WhatsApp &gt; Verknüpfte Geräte.</translation>
    </message>
    <message id="waQrHowto2">
        <source>waQrHowto2</source>
        <translation>Tippen Sie auf „Gerät hinzufügen“.</translation>
    </message>
    <message id="waQrHowto3">
        <source>waQrHowto3</source>
        <translation>Scannen Sie den QR-Code auf diesem Bildschirm.</translation>
    </message>
    <message id="waQrHowtoTitle">
        <source>waQrHowtoTitle</source>
        <translation>Wie verbinde ich mich?</translation>
    </message>
    <message id="waQrLoading">
        <source>waQrLoading</source>
        <translation>QR-Code wird vorbereitet...</translation>
    </message>
    <message id="waQrPhone">
        <source>waQrPhone</source>
        <translation>Nummer</translation>
    </message>
    <message id="waQrScanInstructions">
        <source>waQrScanInstructions</source>
        <translation>Scannen Sie den QR-Code mit WhatsApp auf Ihrem Telefon</translation>
    </message>
    <message id="waQrStatusBanned">
        <source>waQrStatusBanned</source>
        <translation>Gesperrt</translation>
    </message>
    <message id="waQrStatusConnected">
        <source>waQrStatusConnected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="waQrStatusDisconnected">
        <source>waQrStatusDisconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="waQrStatusNone">
        <source>waQrStatusNone</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="waQrStatusPending">
        <source>waQrStatusPending</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message id="waQrStatusQrReady">
        <source>waQrStatusQrReady</source>
        <translation>Warte auf Scan</translation>
    </message>
    <message id="waQrSubtitle">
        <source>waQrSubtitle</source>
        <translation>Scannen Sie den QR-Code mit Ihrem Telefon; die Nachrichten werden von Ihrem persönlichen Konto gesendet.</translation>
    </message>
    <message id="waQrTitle">
        <source>waQrTitle</source>
        <translation>WhatsApp-Kopplung per QR-Code</translation>
    </message>
    <message id="weekdayFri">
        <source>weekdayFri</source>
        <translation>Fr</translation>
    </message>
    <message id="weekdayMon">
        <source>weekdayMon</source>
        <translation>Mo</translation>
    </message>
    <message id="weekdaySat">
        <source>weekdaySat</source>
        <translation>Sa</translation>
    </message>
    <message id="weekdaySun">
        <source>weekdaySun</source>
        <translation>So</translation>
    </message>
    <message id="weekdayThu">
        <source>weekdayThu</source>
        <translation>Do</translation>
    </message>
    <message id="weekdayTue">
        <source>weekdayTue</source>
        <translation>Di</translation>
    </message>
    <message id="weekdayWed">
        <source>weekdayWed</source>
        <translation>Mi</translation>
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
        <translation>Sendeuhrzeit</translation>
    </message>
    <message id="timePickerHour">
        <source>timePickerHour</source>
        <translation>Stunde</translation>
    </message>
    <message id="timePickerMinute">
        <source>timePickerMinute</source>
        <translation>Minute</translation>
    </message>
    <message id="bulkCancelButton">
        <source>bulkCancelButton</source>
        <translation>Kampagne stoppen</translation>
    </message>
    <message id="bulkCancelConfirmYes">
        <source>bulkCancelConfirmYes</source>
        <translation>Kampagne stoppen</translation>
    </message>
    <message id="bulkDetailStatusLabel">
        <source>bulkDetailStatusLabel</source>
        <translation>Status</translation>
    </message>
    <message id="bulkFormBodyLabel">
        <source>bulkFormBodyLabel</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="bulkFormNameLabel">
        <source>bulkFormNameLabel</source>
        <translation>Kampagnenname</translation>
    </message>
    <message id="bulkFormOriginatorLabel">
        <source>bulkFormOriginatorLabel</source>
        <translation>Absenderkennung</translation>
    </message>
    <message id="bulkListLoadMore">
        <source>bulkListLoadMore</source>
        <translation>Mehr laden</translation>
    </message>
    <message id="bulkStatusCancelled">
        <source>bulkStatusCancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="bulkStatusFailed">
        <source>bulkStatusFailed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="bulkStatusQueued">
        <source>bulkStatusQueued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="bulkTabNew">
        <source>bulkTabNew</source>
        <translation>Neue Kampagne</translation>
    </message>
    <message id="smsDetailDeliveredAt">
        <source>smsDetailDeliveredAt</source>
        <translation>Zugestellt</translation>
    </message>
    <message id="smsDetailPartsUnit">
        <source>smsDetailPartsUnit</source>
        <translation>Teil(e)</translation>
    </message>
    <message id="smsDetailSentAt">
        <source>smsDetailSentAt</source>
        <translation>Gesendet</translation>
    </message>
    <message id="scheduledCancelConfirmYes">
        <source>scheduledCancelConfirmYes</source>
        <translation>Ja, stornieren</translation>
    </message>
    <message id="scheduledStatusCancelled">
        <source>scheduledStatusCancelled</source>
        <translation>Storniert</translation>
    </message>
    <message id="scheduledStatusFired">
        <source>scheduledStatusFired</source>
        <translation>Gesendet</translation>
    </message>
    <message id="templatesCreateButton">
        <source>templatesCreateButton</source>
        <translation>Erstellen</translation>
    </message>
    <message id="templatesFieldIsActive">
        <source>templatesFieldIsActive</source>
        <translation>Vorlage ist aktiv</translation>
    </message>
    <message id="templatesNewTitle">
        <source>templatesNewTitle</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message id="templatesPartsCount">
        <source>templatesPartsCount</source>
        <translation>%1 Teil(e)</translation>
    </message>
    <message id="templatesStatActive">
        <source>templatesStatActive</source>
        <translation>Aktiv</translation>
    </message>
    <message id="templatesStatTotal">
        <source>templatesStatTotal</source>
        <translation>Gesamt</translation>
    </message>
    <message id="templatesStatusActive">
        <source>templatesStatusActive</source>
        <translation>Aktiv</translation>
    </message>
    <message id="channelsBodyLabel">
        <source>channelsBodyLabel</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message id="channelsSendButton">
        <source>channelsSendButton</source>
        <translation>Senden</translation>
    </message>
    <message id="channelsSettingsSave">
        <source>channelsSettingsSave</source>
        <translation>Speichern</translation>
    </message>
    <message id="cardBalanceTitle">
        <source>cardBalanceTitle</source>
        <translation>Verfügbares Guthaben</translation>
    </message>
    <message id="cardFailedCountHint">
        <source>cardFailedCountHint</source>
        <translation>Diesen Monat</translation>
    </message>
    <message id="cardFailedCountUnit">
        <source>cardFailedCountUnit</source>
        <translation>Nachrichten</translation>
    </message>
    <message id="reportsStatusExpired">
        <source>reportsStatusExpired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="reportsStatusFailed">
        <source>reportsStatusFailed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="reportsStatusSending">
        <source>reportsStatusSending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message id="reportsStatusSent">
        <source>reportsStatusSent</source>
        <translation>Gesendet</translation>
    </message>
    <message id="balanceFilterAll">
        <source>balanceFilterAll</source>
        <translation>Alle</translation>
    </message>
    <message id="paymentsFieldAdres">
        <source>paymentsFieldAdres</source>
        <translation>Adresse</translation>
    </message>
    <message id="paymentsPaidClose">
        <source>paymentsPaidClose</source>
        <translation>OK</translation>
    </message>
    <message id="paymentsStatusCancelled">
        <source>paymentsStatusCancelled</source>
        <translation>ABGEBROCHEN</translation>
    </message>
    <message id="resellerActionCreate">
        <source>resellerActionCreate</source>
        <translation>Anlegen</translation>
    </message>
    <message id="resellerChildBalanceLabel">
        <source>resellerChildBalanceLabel</source>
        <translation>Guthaben</translation>
    </message>
    <message id="settingsAlertSave">
        <source>settingsAlertSave</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message id="settingsProfileEmail">
        <source>settingsProfileEmail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="settingsProfileSave">
        <source>settingsProfileSave</source>
        <translation>Profil speichern</translation>
    </message>
    <message id="settingsTabPassword">
        <source>settingsTabPassword</source>
        <translation>Passwort</translation>
    </message>
    <message id="auditActionContactDeleted">
        <source>auditActionContactDeleted</source>
        <translation>Kontakt gelöscht</translation>
    </message>
    <message id="auditActionScheduledMessageCancelled">
        <source>auditActionScheduledMessageCancelled</source>
        <translation>Geplante Nachricht storniert</translation>
    </message>
    <message id="auditActionTemplateDeleted">
        <source>auditActionTemplateDeleted</source>
        <translation>Vorlage gelöscht</translation>
    </message>
    <message id="auditFilterClear">
        <source>auditFilterClear</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message id="commonBack">
        <source>commonBack</source>
        <translation>Zurück</translation>
    </message>
    <message id="commonFieldTooLong">
        <source>commonFieldTooLong</source>
        <translation>Höchstens %1 Zeichen.</translation>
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
        <translation>Darstellung</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <translation>Wie das System</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <translation>Hell</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="sendSmsBalanceUnavailable">
        <source>sendSmsBalanceUnavailable</source>
        <translation>Ihr Guthaben konnte nicht geladen werden, daher lassen sich die Kosten nicht prüfen.</translation>
    </message>
    <message id="sendSmsInvalidRecipients">
        <source>sendSmsInvalidRecipients</source>
        <translation>Einträge, die keine gültigen Nummern sind (10 bis 15 Ziffern, optional +): %1 — %2</translation>
    </message>
    <message id="sendSmsConfirmLargeTitle">
        <source>sendSmsConfirmLargeTitle</source>
        <translation>Diese Nachricht senden?</translation>
    </message>
    <message id="sendSmsConfirmLargeBody">
        <source>sendSmsConfirmLargeBody</source>
        <translation>Empfänger: %1
Teile pro Nachricht: %2
Verbrauchte Credits: %3</translation>
    </message>
    <message id="sendSmsConfirmLargeAccept">
        <source>sendSmsConfirmLargeAccept</source>
        <translation>Senden</translation>
    </message>
    <message id="bulkSummaryReading">
        <source>bulkSummaryReading</source>
        <translation>Datei wird gelesen…</translation>
    </message>
    <message id="bulkSummaryCountAfterUpload">
        <source>bulkSummaryCountAfterUpload</source>
        <translation>Die Zahl der Empfänger wird beim Hochladen der Datei ermittelt.</translation>
    </message>
    <message id="bulkSummaryUnreadable">
        <source>bulkSummaryUnreadable</source>
        <translation>Die Datei konnte hier nicht gelesen werden (%1). Der Dienst prüft sie beim Hochladen.</translation>
    </message>
    <message id="bulkSummaryDuplicates">
        <source>bulkSummaryDuplicates</source>
        <translation>Entfernte Duplikate: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryInvalid">
        <source>bulkSummaryInvalid</source>
        <translation>Entfernte ungültige Einträge: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryCredits">
        <source>bulkSummaryCredits</source>
        <translation>Benötigte Credits: %3 (%1 Teil(e) pro Nachricht × %2 Empfänger)</translation>
    </message>
    <message id="placeholdersUnfilledTitle">
        <source>placeholdersUnfilledTitle</source>
        <translation>Nicht ausgefüllte Platzhalter</translation>
    </message>
    <message id="placeholdersUnfilledBody">
        <source>placeholdersUnfilledBody</source>
        <translation>Der Text enthält noch %1. Nichts füllt sie aus: Die Empfänger lesen sie genau so, wie sie dastehen.</translation>
    </message>
    <message id="placeholdersSendAnyway">
        <source>placeholdersSendAnyway</source>
        <translation>Trotzdem senden</translation>
    </message>
    <message id="placeholdersEditText">
        <source>placeholdersEditText</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message id="commonReload">
        <source>commonReload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="sectionSwitcherTitle">
        <source>sectionSwitcherTitle</source>
        <translation>Zu Bereich wechseln</translation>
    </message>
    <message id="sectionSwitcherPlaceholder">
        <source>sectionSwitcherPlaceholder</source>
        <translation>Zum Filtern tippen, Enter öffnet</translation>
    </message>
    <message id="shortcutsTitle">
        <source>shortcutsTitle</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="shortcutSwitchSection">
        <source>shortcutSwitchSection</source>
        <translation>Zu einem Bereich wechseln</translation>
    </message>
    <message id="shortcutSend">
        <source>shortcutSend</source>
        <translation>Formular senden oder speichern</translation>
    </message>
    <message id="shortcutSearch">
        <source>shortcutSearch</source>
        <translation>In diesem Bereich suchen</translation>
    </message>
    <message id="shortcutReload">
        <source>shortcutReload</source>
        <translation>Diesen Bereich neu laden</translation>
    </message>
    <message id="shortcutClose">
        <source>shortcutClose</source>
        <translation>Dialog, Blatt oder Menü schließen</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <translation>Von einer geöffneten Seite zurück</translation>
    </message>
    <message id="shortcutNextField">
        <source>shortcutNextField</source>
        <translation>Nächstes oder vorheriges Feld</translation>
    </message>
    <message id="shortcutHelp">
        <source>shortcutHelp</source>
        <translation>Diese Tastenkürzel anzeigen</translation>
    </message>
    <message id="activityOpen">
        <source>activityOpen</source>
        <translation>Öffnen</translation>
    </message>
    <message id="activityStopped">
        <source>activityStopped</source>
        <translation>Nicht mehr verfolgt</translation>
    </message>
    <message id="activityOpenCampaign">
        <source>activityOpenCampaign</source>
        <translation>Kampagne öffnen</translation>
    </message>
    <message id="activityCampaignUnnamed">
        <source>activityCampaignUnnamed</source>
        <translation>Kampagne #%1</translation>
    </message>
    <message id="activityWaiting">
        <source>activityWaiting</source>
        <translation>Wartet</translation>
    </message>
    <message id="activityCampaignCounts">
        <source>activityCampaignCounts</source>
        <translation>%1 von %2 gesendet, %3 fehlgeschlagen</translation>
    </message>
    <message id="activityCampaignEnded">
        <source>activityCampaignEnded</source>
        <translation>%1: %2 – %3 von %4 gesendet, %5 fehlgeschlagen.</translation>
    </message>
    <message id="activityPaymentTitle">
        <source>activityPaymentTitle</source>
        <translation>Zahlung: %1</translation>
    </message>
    <message id="activityOpenPayments">
        <source>activityOpenPayments</source>
        <translation>Zahlungsverlauf</translation>
    </message>
    <message id="activityPaymentNoAnswer">
        <source>activityPaymentNoAnswer</source>
        <translation>Noch kein Ergebnis – siehe Zahlungsverlauf.</translation>
    </message>
    <message id="activityPaymentNotPaidTitle">
        <source>activityPaymentNotPaidTitle</source>
        <translation>Zahlung nicht abgeschlossen</translation>
    </message>
    <message id="activityExporting">
        <source>activityExporting</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message id="activityExportRows">
        <source>activityExportRows</source>
        <translation>Geschriebene Zeilen: %1</translation>
    </message>
    <message id="activityOpenFolder">
        <source>activityOpenFolder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="activityExportSaved">
        <source>activityExportSaved</source>
        <translation>Export gespeichert</translation>
    </message>
    <message id="activityExportSavedBody">
        <source>activityExportSavedBody</source>
        <translation>%1 wurde gespeichert (Zeilen: %2).</translation>
    </message>
    <message id="activityExportFailed">
        <source>activityExportFailed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message id="activityExportMessagesTitle">
        <source>activityExportMessagesTitle</source>
        <translation>Export des Nachrichtenverlaufs</translation>
    </message>
    <message id="activityExportReportTitle">
        <source>activityExportReportTitle</source>
        <translation>Export des Berichts</translation>
    </message>
    <message id="activityExportAuditTitle">
        <source>activityExportAuditTitle</source>
        <translation>Export des Audit-Protokolls</translation>
    </message>
    <message id="activityUploaded">
        <source>activityUploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message id="activityUploadFailed">
        <source>activityUploadFailed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message id="activityUploadFailedBody">
        <source>activityUploadFailedBody</source>
        <translation>Die Kampagne %1 wurde nicht angelegt: %2</translation>
    </message>
    <message id="activitiesStillRunning" numerus="yes">
        <source>activitiesStillRunning</source>
        <translation>
            <numerusform>%n Vorgang läuft noch.</numerusform>
            <numerusform>%n Vorgänge laufen noch.</numerusform>
        </translation>
    </message>
    <message id="activityPanelTitle">
        <source>activityPanelTitle</source>
        <translation>Vorgänge</translation>
    </message>
    <message id="activityButtonRunning" numerus="yes">
        <source>activityButtonRunning</source>
        <translation>
            <numerusform>Vorgänge: %n läuft</numerusform>
            <numerusform>Vorgänge: %n laufen</numerusform>
        </translation>
    </message>
    <message id="activityPanelEmpty">
        <source>activityPanelEmpty</source>
        <translation>In dieser Sitzung gab es noch keine Vorgänge.</translation>
    </message>
    <message id="activityCancel">
        <source>activityCancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="activityStartedAt">
        <source>activityStartedAt</source>
        <translation>Gestartet: %1</translation>
    </message>
    <message id="activityFinishedAt">
        <source>activityFinishedAt</source>
        <translation>Beendet: %1</translation>
    </message>
    <message id="shortcutActivities">
        <source>shortcutActivities</source>
        <translation>Vorgänge ein- oder ausblenden</translation>
    </message>
    <message id="quitConfirmTitle">
        <source>quitConfirmTitle</source>
        <translation>Kalvento beenden?</translation>
    </message>
    <message id="quitConfirmYes">
        <source>quitConfirmYes</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
