<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Votre compte est en attente de validation par un administrateur. Nous vous préviendrons par e-mail dès qu'il sera validé.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Votre compte est actuellement indisponible. Veuillez contacter notre équipe d'assistance pour plus de détails.</translation>
    </message>
    <message id="actionAddContact">
        <source>actionAddContact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message id="actionSendSms">
        <source>actionSendSms</source>
        <translation>Nouveau SMS</translation>
    </message>
    <message id="actionViewReports">
        <source>actionViewReports</source>
        <translation>Voir les rapports</translation>
    </message>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>Impossible de joindre le serveur. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>Vous n'avez pas l'autorisation d'effectuer cette action.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>Le système est en courte maintenance. Veuillez réessayer dans quelques minutes.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>L'élément recherché est introuvable. Il a peut-être été supprimé ou déplacé.</translation>
    </message>
    <message id="apiErrorSendInterrupted">
        <source>apiErrorSendInterrupted</source>
        <translation>La connexion a été perdue après l'envoi de votre demande. Elle a peut-être déjà été traitée : vérifiez l'historique avant de réessayer.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Un problème inattendu est survenu. Veuillez réessayer dans un instant ; si le problème persiste, contactez notre équipe d'assistance.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Code d'assistance : %1</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>Le serveur n'a pas répondu à temps. Veuillez réessayer dans un instant.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Trop de requêtes en peu de temps. Veuillez patienter un instant et réessayer.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Trop de requêtes en peu de temps. Veuillez réessayer dans %1 s.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>Nous avons reçu une réponse inattendue. Veuillez réessayer.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Veuillez vérifier les champs du formulaire.</translation>
    </message>
    <message id="appTagline">
        <source>appTagline</source>
        <translation>Plateforme d'envoi de SMS en masse</translation>
    </message>
    <message id="auditAction2faDisabled">
        <source>auditAction2faDisabled</source>
        <translation>Vérification en deux étapes désactivée</translation>
    </message>
    <message id="auditAction2faEnabled">
        <source>auditAction2faEnabled</source>
        <translation>Vérification en deux étapes activée</translation>
    </message>
    <message id="auditActionContactCreated">
        <source>auditActionContactCreated</source>
        <translation>Contact créé</translation>
    </message>
    <message id="auditActionContactUpdated">
        <source>auditActionContactUpdated</source>
        <translation>Contact modifié</translation>
    </message>
    <message id="auditActionKvkkConsent">
        <source>auditActionKvkkConsent</source>
        <translation>Consentement KVKK accordé</translation>
    </message>
    <message id="auditActionKvkkRevoked">
        <source>auditActionKvkkRevoked</source>
        <translation>Consentement KVKK retiré</translation>
    </message>
    <message id="auditActionLogin">
        <source>auditActionLogin</source>
        <translation>Connexion</translation>
    </message>
    <message id="auditActionLogout">
        <source>auditActionLogout</source>
        <translation>Déconnexion</translation>
    </message>
    <message id="auditActionExportDownloaded">
        <source>auditActionExportDownloaded</source>
        <translation>Export téléchargé</translation>
    </message>
    <message id="auditActionScheduledCancelled">
        <source>auditActionScheduledCancelled</source>
        <translation>Message programmé annulé</translation>
    </message>
    <message id="auditActionSmsCancelled">
        <source>auditActionSmsCancelled</source>
        <translation>SMS annulé</translation>
    </message>
    <message id="auditActionSmsSent">
        <source>auditActionSmsSent</source>
        <translation>SMS envoyé</translation>
    </message>
    <message id="auditActionTemplateCreated">
        <source>auditActionTemplateCreated</source>
        <translation>Modèle créé</translation>
    </message>
    <message id="auditActionTemplateUpdated">
        <source>auditActionTemplateUpdated</source>
        <translation>Modèle modifié</translation>
    </message>
    <message id="auditActionTenantSwitcherActingAs">
        <source>auditActionTenantSwitcherActingAs</source>
        <translation>Action au nom d'un autre compte</translation>
    </message>
    <message id="auditActionTokenCreated">
        <source>auditActionTokenCreated</source>
        <translation>Jeton d'API créé</translation>
    </message>
    <message id="auditActionTokenRevoked">
        <source>auditActionTokenRevoked</source>
        <translation>Jeton d'API révoqué</translation>
    </message>
    <message id="auditActionUserInvited">
        <source>auditActionUserInvited</source>
        <translation>Utilisateur invité</translation>
    </message>
    <message id="auditActionUserRemoved">
        <source>auditActionUserRemoved</source>
        <translation>Utilisateur retiré</translation>
    </message>
    <message id="auditActionWebhookUpdated">
        <source>auditActionWebhookUpdated</source>
        <translation>Paramètres du webhook modifiés</translation>
    </message>
    <message id="auditDetailDate">
        <source>auditDetailDate</source>
        <translation>Date</translation>
    </message>
    <message id="auditDetailEntityId">
        <source>auditDetailEntityId</source>
        <translation>ID de l'entité</translation>
    </message>
    <message id="auditDetailEntityType">
        <source>auditDetailEntityType</source>
        <translation>Type d'entité</translation>
    </message>
    <message id="auditDetailIp">
        <source>auditDetailIp</source>
        <translation>Adresse IP</translation>
    </message>
    <message id="auditDetailPayload">
        <source>auditDetailPayload</source>
        <translation>Données (JSON)</translation>
    </message>
    <message id="auditDetailUser">
        <source>auditDetailUser</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="auditEmpty">
        <source>auditEmpty</source>
        <translation>Aucun événement d'audit pour l'instant</translation>
    </message>
    <message id="auditExportDone">
        <source>auditExportDone</source>
        <translation>%1 événements exportés</translation>
    </message>
    <message id="auditExportEvent">
        <source>auditExportEvent</source>
        <translation>Événement</translation>
    </message>
    <message id="auditExportEventType">
        <source>auditExportEventType</source>
        <translation>Type d'événement</translation>
    </message>
    <message id="auditExportProgress">
        <source>auditExportProgress</source>
        <translation>Export… %1 sur %2 événements</translation>
    </message>
    <message id="auditFilterAction">
        <source>auditFilterAction</source>
        <translation>Événement</translation>
    </message>
    <message id="auditFilterAllActions">
        <source>auditFilterAllActions</source>
        <translation>Toutes les actions</translation>
    </message>
    <message id="auditFilterAnyDate">
        <source>auditFilterAnyDate</source>
        <translation>non définie</translation>
    </message>
    <message id="auditFilterFrom">
        <source>auditFilterFrom</source>
        <translation>Du</translation>
    </message>
    <message id="auditFilterTo">
        <source>auditFilterTo</source>
        <translation>Au</translation>
    </message>
    <message id="auditKvkkBanner">
        <source>auditKvkkBanner</source>
        <translation>RGPD/KVKK : l'IP et les champs sensibles sont partiellement masqués. Vous n'avez pas l'autorisation d'affichage complet.</translation>
    </message>
    <message id="auditTotalEvents">
        <source>auditTotalEvents</source>
        <translation>%1 événement(s) au total</translation>
    </message>
    <message id="auditUserSystem">
        <source>auditUserSystem</source>
        <translation>Système</translation>
    </message>
    <message id="authBackToLogin">
        <source>authBackToLogin</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message id="authWaitSeconds">
        <source>authWaitSeconds</source>
        <translation>Veuillez patienter (%1 s)</translation>
    </message>
    <message id="balanceCardAvailableHint">
        <source>balanceCardAvailableHint</source>
        <translation>Actuel - Réservé</translation>
    </message>
    <message id="balanceCardAvailableTitle">
        <source>balanceCardAvailableTitle</source>
        <translation>Disponible</translation>
    </message>
    <message id="balanceCardCurrentTitle">
        <source>balanceCardCurrentTitle</source>
        <translation>Solde actuel</translation>
    </message>
    <message id="balanceCardLifetimeHint">
        <source>balanceCardLifetimeHint</source>
        <translation>Total des recharges + remboursements</translation>
    </message>
    <message id="balanceCardLifetimeTitle">
        <source>balanceCardLifetimeTitle</source>
        <translation>Total rechargé</translation>
    </message>
    <message id="balanceCardReservedHint">
        <source>balanceCardReservedHint</source>
        <translation>Envois en attente</translation>
    </message>
    <message id="balanceCardReservedTitle">
        <source>balanceCardReservedTitle</source>
        <translation>Réservé</translation>
    </message>
    <message id="balanceHistoryEmpty">
        <source>balanceHistoryEmpty</source>
        <translation>Aucun mouvement de solde pour l'instant</translation>
    </message>
    <message id="balanceHistoryLoadMore">
        <source>balanceHistoryLoadMore</source>
        <translation>Charger plus</translation>
    </message>
    <message id="balanceHistoryTitle">
        <source>balanceHistoryTitle</source>
        <translation>Historique des mouvements</translation>
    </message>
    <message id="balanceReasonAdjustment">
        <source>balanceReasonAdjustment</source>
        <translation>Ajustement</translation>
    </message>
    <message id="balanceReasonExpiry">
        <source>balanceReasonExpiry</source>
        <translation>Expiration</translation>
    </message>
    <message id="balanceReasonRefund">
        <source>balanceReasonRefund</source>
        <translation>Remboursement</translation>
    </message>
    <message id="balanceReasonRelease">
        <source>balanceReasonRelease</source>
        <translation>Libération</translation>
    </message>
    <message id="balanceReasonReserve">
        <source>balanceReasonReserve</source>
        <translation>Réservation</translation>
    </message>
    <message id="balanceReasonSend">
        <source>balanceReasonSend</source>
        <translation>Envoi</translation>
    </message>
    <message id="balanceReasonTopup">
        <source>balanceReasonTopup</source>
        <translation>Recharge</translation>
    </message>
    <message id="balanceRowBalanceAfter">
        <source>balanceRowBalanceAfter</source>
        <translation>Nouveau solde</translation>
    </message>
    <message id="birthdaysActiveHelp">
        <source>birthdaysActiveHelp</source>
        <translation>Le système vérifie ce paramètre chaque matin ; s'il est inactif, aucun SMS n'est envoyé.</translation>
    </message>
    <message id="birthdaysActiveSwitch">
        <source>birthdaysActiveSwitch</source>
        <translation>Activé</translation>
    </message>
    <message id="birthdaysCustomBody">
        <source>birthdaysCustomBody</source>
        <translation>Texte personnalisé</translation>
    </message>
    <message id="birthdaysCustomBodyHint">
        <source>birthdaysCustomBodyHint</source>
        <translation>Joyeux anniversaire ! (Texte d'exemple)</translation>
    </message>
    <message id="birthdaysEditSettings">
        <source>birthdaysEditSettings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message id="birthdaysFormTitle">
        <source>birthdaysFormTitle</source>
        <translation>Rappel d'anniversaire</translation>
    </message>
    <message id="birthdaysInactive">
        <source>birthdaysInactive</source>
        <translation>Inactif</translation>
    </message>
    <message id="birthdaysLastRun">
        <source>birthdaysLastRun</source>
        <translation>Dernière exécution</translation>
    </message>
    <message id="birthdaysNoSender">
        <source>birthdaysNoSender</source>
        <translation>Utiliser l'expéditeur par défaut</translation>
    </message>
    <message id="birthdaysNoSetting">
        <source>birthdaysNoSetting</source>
        <translation>Aucun paramètre pour l'instant. Cliquez sur le bouton ci-dessous pour commencer.</translation>
    </message>
    <message id="birthdaysNoTemplate">
        <source>birthdaysNoTemplate</source>
        <translation>Aucun modèle</translation>
    </message>
    <message id="birthdaysPickTime">
        <source>birthdaysPickTime</source>
        <translation>Choisir</translation>
    </message>
    <message id="birthdaysSendTime">
        <source>birthdaysSendTime</source>
        <translation>Heure d'envoi</translation>
    </message>
    <message id="birthdaysSender">
        <source>birthdaysSender</source>
        <translation>Nom d'expéditeur</translation>
    </message>
    <message id="birthdaysSettingTitle">
        <source>birthdaysSettingTitle</source>
        <translation>Paramètre actuel</translation>
    </message>
    <message id="birthdaysStatus">
        <source>birthdaysStatus</source>
        <translation>Statut</translation>
    </message>
    <message id="birthdaysTemplate">
        <source>birthdaysTemplate</source>
        <translation>Modèle</translation>
    </message>
    <message id="birthdaysTimeHelp">
        <source>birthdaysTimeHelp</source>
        <translation>Plage légale : 07:00 - 12:00.</translation>
    </message>
    <message id="birthdaysTimeRangeError">
        <source>birthdaysTimeRangeError</source>
        <translation>L'heure doit être comprise entre 07:00 et 12:00.</translation>
    </message>
    <message id="birthdaysTodayEmpty">
        <source>birthdaysTodayEmpty</source>
        <translation>Aucun contact ne fête son anniversaire aujourd'hui.</translation>
    </message>
    <message id="birthdaysTodayTitle">
        <source>birthdaysTodayTitle</source>
        <translation>Anniversaires du jour (%1)</translation>
    </message>
    <message id="birthdaysUpcomingEmpty">
        <source>birthdaysUpcomingEmpty</source>
        <translation>Aucun anniversaire dans les 30 prochains jours.</translation>
    </message>
    <message id="birthdaysUpcomingTitle">
        <source>birthdaysUpcomingTitle</source>
        <translation>30 prochains jours</translation>
    </message>
    <message id="birthdaysXorExclusive">
        <source>birthdaysXorExclusive</source>
        <translation>Impossible d'indiquer à la fois un modèle et un texte personnalisé.</translation>
    </message>
    <message id="birthdaysXorHelp">
        <source>birthdaysXorHelp</source>
        <translation>Choisissez SOIT un modèle, SOIT un texte personnalisé.</translation>
    </message>
    <message id="birthdaysXorRequired">
        <source>birthdaysXorRequired</source>
        <translation>Indiquez un modèle ou un texte personnalisé.</translation>
    </message>
    <message id="bulkCancelConfirmBody">
        <source>bulkCancelConfirmBody</source>
        <translation>Les messages en file d'attente ne seront pas envoyés. Le solde réservé est remboursé.</translation>
    </message>
    <message id="bulkCancelConfirmTitle">
        <source>bulkCancelConfirmTitle</source>
        <translation>Arrêter cette campagne ?</translation>
    </message>
    <message id="bulkCancelSuccess">
        <source>bulkCancelSuccess</source>
        <translation>Campagne annulée.</translation>
    </message>
    <message id="bulkCharCount">
        <source>bulkCharCount</source>
        <translation>%1 car. - %2 segment(s) (%3)</translation>
    </message>
    <message id="bulkCreateError">
        <source>bulkCreateError</source>
        <translation>Impossible de créer la campagne.</translation>
    </message>
    <message id="bulkCreated">
        <source>bulkCreated</source>
        <translation>Campagne créée. Suivez sa progression dans l'onglet Détail.</translation>
    </message>
    <message id="bulkDetailBodyLabel">
        <source>bulkDetailBodyLabel</source>
        <translation>Message</translation>
    </message>
    <message id="bulkDetailEmpty">
        <source>bulkDetailEmpty</source>
        <translation>Sélectionnez une campagne dans l'onglet Campagnes.</translation>
    </message>
    <message id="bulkDetailErrorLabel">
        <source>bulkDetailErrorLabel</source>
        <translation>Erreur</translation>
    </message>
    <message id="bulkDetailFailedLabel">
        <source>bulkDetailFailedLabel</source>
        <translation>Échecs</translation>
    </message>
    <message id="bulkDetailFinishedAt">
        <source>bulkDetailFinishedAt</source>
        <translation>Fin</translation>
    </message>
    <message id="bulkDetailOriginatorLabel">
        <source>bulkDetailOriginatorLabel</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="bulkDetailPollingHint">
        <source>bulkDetailPollingHint</source>
        <translation>Les campagnes actives sont actualisées toutes les 3 secondes.</translation>
    </message>
    <message id="bulkDetailProgressLabel">
        <source>bulkDetailProgressLabel</source>
        <translation>Progression</translation>
    </message>
    <message id="bulkDetailRecipientsLabel">
        <source>bulkDetailRecipientsLabel</source>
        <translation>Total des destinataires</translation>
    </message>
    <message id="bulkDetailScheduledAt">
        <source>bulkDetailScheduledAt</source>
        <translation>Envoi programmé</translation>
    </message>
    <message id="bulkDetailSentLabel">
        <source>bulkDetailSentLabel</source>
        <translation>Envoyés</translation>
    </message>
    <message id="bulkDetailStartedAt">
        <source>bulkDetailStartedAt</source>
        <translation>Début</translation>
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
        <translation>Le texte du message ne peut pas être vide.</translation>
    </message>
    <message id="bulkFormBodyHint">
        <source>bulkFormBodyHint</source>
        <translation>L'espace réservé de la mention légale est traité automatiquement.</translation>
    </message>
    <message id="bulkFormFileHint">
        <source>bulkFormFileHint</source>
        <translation>CSV, TXT, XLSX, XLS - 10 Mo maximum.</translation>
    </message>
    <message id="bulkFormFilePicked">
        <source>bulkFormFilePicked</source>
        <translation>Fichier sélectionné : %1</translation>
    </message>
    <message id="bulkFormFileRequired">
        <source>bulkFormFileRequired</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message id="bulkFormManualError">
        <source>bulkFormManualError</source>
        <translation>Saisissez au moins un numéro.</translation>
    </message>
    <message id="bulkFormManualHint">
        <source>bulkFormManualHint</source>
        <translation>Un par ligne : 5xxxxxxxxx[,Nom]</translation>
    </message>
    <message id="bulkFormManualLabel">
        <source>bulkFormManualLabel</source>
        <translation>Numéros</translation>
    </message>
    <message id="bulkFormNameError">
        <source>bulkFormNameError</source>
        <translation>Le nom de la campagne doit comporter au moins 3 caractères.</translation>
    </message>
    <message id="bulkFormNameHint">
        <source>bulkFormNameHint</source>
        <translation>Exemple : Campagne de mai - 5000 destinataires</translation>
    </message>
    <message id="bulkFormOriginatorHint">
        <source>bulkFormOriginatorHint</source>
        <translation>Nom d'expéditeur approuvé par la BTK (vide = par défaut).</translation>
    </message>
    <message id="bulkFormPickFile">
        <source>bulkFormPickFile</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message id="bulkFormSourceFile">
        <source>bulkFormSourceFile</source>
        <translation>Fichier (CSV/TXT/XLSX)</translation>
    </message>
    <message id="bulkFormSourceLabel">
        <source>bulkFormSourceLabel</source>
        <translation>Source des destinataires</translation>
    </message>
    <message id="bulkFormSourceManual">
        <source>bulkFormSourceManual</source>
        <translation>Liste saisie manuellement</translation>
    </message>
    <message id="bulkLegalAdd">
        <source>bulkLegalAdd</source>
        <translation>Ajouter la mention légale</translation>
    </message>
    <message id="bulkListEmpty">
        <source>bulkListEmpty</source>
        <translation>Aucune campagne de SMS en masse pour l'instant.</translation>
    </message>
    <message id="bulkListEmptyHint">
        <source>bulkListEmptyHint</source>
        <translation>Ouvrez l'onglet Nouvelle campagne pour créer votre premier envoi.</translation>
    </message>
    <message id="bulkListStatCompleted">
        <source>bulkListStatCompleted</source>
        <translation>Terminées</translation>
    </message>
    <message id="bulkListStatPartial">
        <source>bulkListStatPartial</source>
        <translation>Partielles</translation>
    </message>
    <message id="bulkListStatProcessing">
        <source>bulkListStatProcessing</source>
        <translation>En cours</translation>
    </message>
    <message id="bulkNotifyFinishedBody">
        <source>bulkNotifyFinishedBody</source>
        <translation>%1 est terminée (%2).</translation>
    </message>
    <message id="bulkNotifyFinishedTitle">
        <source>bulkNotifyFinishedTitle</source>
        <translation>Campagne terminée</translation>
    </message>
    <message id="bulkRowCreatedAt">
        <source>bulkRowCreatedAt</source>
        <translation>Création : %1</translation>
    </message>
    <message id="bulkRowProgress">
        <source>bulkRowProgress</source>
        <translation>%1 envoyé(s) - %2 %</translation>
    </message>
    <message id="bulkRowRecipients">
        <source>bulkRowRecipients</source>
        <translation>%1 destinataire(s)</translation>
    </message>
    <message id="bulkRowScheduledAt">
        <source>bulkRowScheduledAt</source>
        <translation>Envoi programmé : %1</translation>
    </message>
    <message id="bulkSubmit">
        <source>bulkSubmit</source>
        <translation>Créer la campagne</translation>
    </message>
    <message id="bulkSubmitting">
        <source>bulkSubmitting</source>
        <translation>Création...</translation>
    </message>
    <message id="bulkTabDetail">
        <source>bulkTabDetail</source>
        <translation>Détail</translation>
    </message>
    <message id="bulkTabList">
        <source>bulkTabList</source>
        <translation>Campagnes</translation>
    </message>
    <message id="bulkFormFileFilter">
        <source>bulkFormFileFilter</source>
        <translation>Listes de destinataires</translation>
    </message>
    <message id="bulkUploadAwaitingAnswer">
        <source>bulkUploadAwaitingAnswer</source>
        <translation>En attente de la réponse...</translation>
    </message>
    <message id="bulkUploadProgress">
        <source>bulkUploadProgress</source>
        <translation>Envoi : %1 %</translation>
    </message>
    <message id="campaignsChannelHelp">
        <source>campaignsChannelHelp</source>
        <translation>La vérification BTK du nom d'expéditeur est ignorée ; les crédits propres au canal sont utilisés.</translation>
    </message>
    <message id="campaignsContentCustom">
        <source>campaignsContentCustom</source>
        <translation>Texte personnalisé</translation>
    </message>
    <message id="campaignsCustomBodyLabel">
        <source>campaignsCustomBodyLabel</source>
        <translation>Texte : %1</translation>
    </message>
    <message id="campaignsDeleteBody">
        <source>campaignsDeleteBody</source>
        <translation>La campagne « %1 » sera supprimée.</translation>
    </message>
    <message id="campaignsDeleteSuccess">
        <source>campaignsDeleteSuccess</source>
        <translation>Campagne supprimée.</translation>
    </message>
    <message id="campaignsDeleteTitle">
        <source>campaignsDeleteTitle</source>
        <translation>Supprimer la campagne ?</translation>
    </message>
    <message id="campaignsDoctorLabel">
        <source>campaignsDoctorLabel</source>
        <translation>Médecin : %1</translation>
    </message>
    <message id="campaignsEmpty">
        <source>campaignsEmpty</source>
        <translation>Aucune campagne pour l'instant</translation>
    </message>
    <message id="campaignsEmptyHint">
        <source>campaignsEmptyHint</source>
        <translation>Définissez des campagnes SMS périodiques pour vos médecins.</translation>
    </message>
    <message id="campaignsErrorNoBody">
        <source>campaignsErrorNoBody</source>
        <translation>Saisissez le texte du message.</translation>
    </message>
    <message id="campaignsErrorNoDays">
        <source>campaignsErrorNoDays</source>
        <translation>Sélectionnez au moins un jour.</translation>
    </message>
    <message id="campaignsErrorNoDoctor">
        <source>campaignsErrorNoDoctor</source>
        <translation>Sélectionnez un médecin.</translation>
    </message>
    <message id="campaignsErrorNoTemplate">
        <source>campaignsErrorNoTemplate</source>
        <translation>Sélectionnez un modèle.</translation>
    </message>
    <message id="campaignsFieldChannel">
        <source>campaignsFieldChannel</source>
        <translation>Canal d'envoi</translation>
    </message>
    <message id="campaignsFieldDayOfMonth">
        <source>campaignsFieldDayOfMonth</source>
        <translation>Jour du mois</translation>
    </message>
    <message id="campaignsFieldDoctor">
        <source>campaignsFieldDoctor</source>
        <translation>Médecin</translation>
    </message>
    <message id="campaignsFieldName">
        <source>campaignsFieldName</source>
        <translation>Nom de la campagne</translation>
    </message>
    <message id="campaignsFieldScheduleTime">
        <source>campaignsFieldScheduleTime</source>
        <translation>Heure d'envoi</translation>
    </message>
    <message id="campaignsFieldScheduleType">
        <source>campaignsFieldScheduleType</source>
        <translation>Fréquence</translation>
    </message>
    <message id="campaignsFieldSenderId">
        <source>campaignsFieldSenderId</source>
        <translation>Nom d'expéditeur</translation>
    </message>
    <message id="campaignsFormEditTitle">
        <source>campaignsFormEditTitle</source>
        <translation>Modifier la campagne</translation>
    </message>
    <message id="campaignsLastRunLabel">
        <source>campaignsLastRunLabel</source>
        <translation>Dernier : %1</translation>
    </message>
    <message id="campaignsNew">
        <source>campaignsNew</source>
        <translation>Nouvelle campagne</translation>
    </message>
    <message id="campaignsNextRunLabel">
        <source>campaignsNextRunLabel</source>
        <translation>Prochain : %1</translation>
    </message>
    <message id="campaignsNoDoctors">
        <source>campaignsNoDoctors</source>
        <translation>Ajoutez d'abord au moins 1 médecin.</translation>
    </message>
    <message id="campaignsScheduleDaily">
        <source>campaignsScheduleDaily</source>
        <translation>Tous les jours à %1</translation>
    </message>
    <message id="campaignsScheduleMonthly">
        <source>campaignsScheduleMonthly</source>
        <translation>Le %1 de chaque mois à %2</translation>
    </message>
    <message id="campaignsScheduleOnce">
        <source>campaignsScheduleOnce</source>
        <translation>Une fois : %1</translation>
    </message>
    <message id="campaignsScheduleTypeDaily">
        <source>campaignsScheduleTypeDaily</source>
        <translation>Quotidien</translation>
    </message>
    <message id="campaignsScheduleTypeMonthly">
        <source>campaignsScheduleTypeMonthly</source>
        <translation>Mensuel</translation>
    </message>
    <message id="campaignsScheduleTypeOnce">
        <source>campaignsScheduleTypeOnce</source>
        <translation>Une fois</translation>
    </message>
    <message id="campaignsScheduleTypeWeekly">
        <source>campaignsScheduleTypeWeekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="campaignsScheduleWeekly">
        <source>campaignsScheduleWeekly</source>
        <translation>%1 %2</translation>
    </message>
    <message id="campaignsSectionContent">
        <source>campaignsSectionContent</source>
        <translation>Contenu du message</translation>
    </message>
    <message id="campaignsSectionSchedule">
        <source>campaignsSectionSchedule</source>
        <translation>Planification</translation>
    </message>
    <message id="campaignsSenderIdDefault">
        <source>campaignsSenderIdDefault</source>
        <translation>Par défaut</translation>
    </message>
    <message id="campaignsSenderIdHint">
        <source>campaignsSenderIdHint</source>
        <translation>Nom d'expéditeur approuvé par la BTK (facultatif).</translation>
    </message>
    <message id="campaignsTemplateLabel">
        <source>campaignsTemplateLabel</source>
        <translation>Modèle : %1</translation>
    </message>
    <message id="cardActiveContactsTitle">
        <source>cardActiveContactsTitle</source>
        <translation>Contacts actifs</translation>
    </message>
    <message id="cardActiveContactsUnit">
        <source>cardActiveContactsUnit</source>
        <translation>contacts</translation>
    </message>
    <message id="cardBalanceHint">
        <source>cardBalanceHint</source>
        <translation>Crédits restants</translation>
    </message>
    <message id="cardBalanceUnit">
        <source>cardBalanceUnit</source>
        <translation>SMS</translation>
    </message>
    <message id="cardDeliveryRateHint">
        <source>cardDeliveryRateHint</source>
        <translation>30 derniers jours</translation>
    </message>
    <message id="cardDeliveryRateNoData">
        <source>cardDeliveryRateNoData</source>
        <translation>Données insuffisantes</translation>
    </message>
    <message id="cardDeliveryRateTitle">
        <source>cardDeliveryRateTitle</source>
        <translation>Taux de délivrabilité</translation>
    </message>
    <message id="cardDeliveryRateUnit">
        <source>cardDeliveryRateUnit</source>
        <translation>%</translation>
    </message>
    <message id="cardFailedCountTitle">
        <source>cardFailedCountTitle</source>
        <translation>Échecs</translation>
    </message>
    <message id="cardSentThisMonthTitle">
        <source>cardSentThisMonthTitle</source>
        <translation>Envoyés ce mois-ci</translation>
    </message>
    <message id="cardSentThisMonthUnit">
        <source>cardSentThisMonthUnit</source>
        <translation>messages</translation>
    </message>
    <message id="channelsBodyRequired">
        <source>channelsBodyRequired</source>
        <translation>Le texte du message est obligatoire.</translation>
    </message>
    <message id="channelsConfigured">
        <source>channelsConfigured</source>
        <translation>Configuré</translation>
    </message>
    <message id="channelsCredits">
        <source>channelsCredits</source>
        <translation>Crédits</translation>
    </message>
    <message id="channelsDriver">
        <source>channelsDriver</source>
        <translation>Pilote</translation>
    </message>
    <message id="channelsInfoUnavailable">
        <source>channelsInfoUnavailable</source>
        <translation>Les informations du canal ne sont pas disponibles pour le moment.</translation>
    </message>
    <message id="channelsInsufficient">
        <source>channelsInsufficient</source>
        <translation>Crédits insuffisants</translation>
    </message>
    <message id="channelsInteractiveButtonAdd">
        <source>channelsInteractiveButtonAdd</source>
        <translation>Ajouter un bouton</translation>
    </message>
    <message id="channelsInteractiveButtonId">
        <source>channelsInteractiveButtonId</source>
        <translation>ID du bouton</translation>
    </message>
    <message id="channelsInteractiveButtonRequired">
        <source>channelsInteractiveButtonRequired</source>
        <translation>L'ID et le titre du bouton sont obligatoires.</translation>
    </message>
    <message id="channelsInteractiveButtonTitle">
        <source>channelsInteractiveButtonTitle</source>
        <translation>Titre du bouton</translation>
    </message>
    <message id="channelsInteractiveButtonsHelp">
        <source>channelsInteractiveButtonsHelp</source>
        <translation>Chaque bouton nécessite un ID et un titre affiché (min. 1, max. 3).</translation>
    </message>
    <message id="channelsInteractiveButtonsTitle">
        <source>channelsInteractiveButtonsTitle</source>
        <translation>Boutons</translation>
    </message>
    <message id="channelsInteractiveFooter">
        <source>channelsInteractiveFooter</source>
        <translation>Pied de page (facultatif)</translation>
    </message>
    <message id="channelsInteractiveHeader">
        <source>channelsInteractiveHeader</source>
        <translation>En-tête (facultatif)</translation>
    </message>
    <message id="channelsInteractiveListButtonText">
        <source>channelsInteractiveListButtonText</source>
        <translation>Texte du bouton d'ouverture de la liste</translation>
    </message>
    <message id="channelsInteractiveListButtonTextRequired">
        <source>channelsInteractiveListButtonTextRequired</source>
        <translation>Le texte du bouton d'ouverture de la liste est obligatoire.</translation>
    </message>
    <message id="channelsInteractiveListHelp">
        <source>channelsInteractiveListHelp</source>
        <translation>Au moins 1 section, et chaque section doit contenir au moins 1 ligne.</translation>
    </message>
    <message id="channelsInteractiveListTitle">
        <source>channelsInteractiveListTitle</source>
        <translation>Sections de la liste</translation>
    </message>
    <message id="channelsInteractiveRemove">
        <source>channelsInteractiveRemove</source>
        <translation>Retirer</translation>
    </message>
    <message id="channelsInteractiveRowAdd">
        <source>channelsInteractiveRowAdd</source>
        <translation>Ajouter une option</translation>
    </message>
    <message id="channelsInteractiveRowDescription">
        <source>channelsInteractiveRowDescription</source>
        <translation>Description (facultative)</translation>
    </message>
    <message id="channelsInteractiveRowId">
        <source>channelsInteractiveRowId</source>
        <translation>ID de l'option</translation>
    </message>
    <message id="channelsInteractiveRowRequired">
        <source>channelsInteractiveRowRequired</source>
        <translation>L'ID et le titre de l'option sont obligatoires.</translation>
    </message>
    <message id="channelsInteractiveRowTitle">
        <source>channelsInteractiveRowTitle</source>
        <translation>Titre de l'option</translation>
    </message>
    <message id="channelsInteractiveRowsTitle">
        <source>channelsInteractiveRowsTitle</source>
        <translation>Options</translation>
    </message>
    <message id="channelsInteractiveSectionAdd">
        <source>channelsInteractiveSectionAdd</source>
        <translation>Ajouter une section</translation>
    </message>
    <message id="channelsInteractiveSectionTitle">
        <source>channelsInteractiveSectionTitle</source>
        <translation>Titre de la section (facultatif)</translation>
    </message>
    <message id="channelsInteractiveTypeButton">
        <source>channelsInteractiveTypeButton</source>
        <translation>Boutons (1-3)</translation>
    </message>
    <message id="channelsInteractiveTypeList">
        <source>channelsInteractiveTypeList</source>
        <translation>Liste (sections + lignes)</translation>
    </message>
    <message id="channelsInteractiveTypeTitle">
        <source>channelsInteractiveTypeTitle</source>
        <translation>Type interactif</translation>
    </message>
    <message id="channelsInteractiveWaOnly">
        <source>channelsInteractiveWaOnly</source>
        <translation>Les messages interactifs ne sont pris en charge que sur WhatsApp.</translation>
    </message>
    <message id="channelsMediaCaption">
        <source>channelsMediaCaption</source>
        <translation>Légende (facultative, max. 1024)</translation>
    </message>
    <message id="channelsMediaFilename">
        <source>channelsMediaFilename</source>
        <translation>Nom du fichier (facultatif)</translation>
    </message>
    <message id="channelsMediaFilenameHelp">
        <source>channelsMediaFilenameHelp</source>
        <translation>Affiché uniquement pour le type Document. Max. 240.</translation>
    </message>
    <message id="channelsMediaHelp">
        <source>channelsMediaHelp</source>
        <translation>Envoi de média par URL : Meta/Telegram récupèrent le fichier depuis votre URL — aucun téléversement nécessaire. HTTPS obligatoire.</translation>
    </message>
    <message id="channelsMediaTgPhotoOnly">
        <source>channelsMediaTgPhotoOnly</source>
        <translation>Telegram ne prend en charge que le type Image (sendPhoto).</translation>
    </message>
    <message id="channelsMediaTitle">
        <source>channelsMediaTitle</source>
        <translation>Envoi de média</translation>
    </message>
    <message id="channelsMediaType">
        <source>channelsMediaType</source>
        <translation>Type de média</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message id="channelsMediaUrl">
        <source>channelsMediaUrl</source>
        <translation>URL du média (https://...)</translation>
    </message>
    <message id="channelsMediaUrlHelp">
        <source>channelsMediaUrlHelp</source>
        <translation>2048 caractères max., HTTPS obligatoire.</translation>
    </message>
    <message id="channelsMediaUrlHttps">
        <source>channelsMediaUrlHttps</source>
        <translation>L'URL doit commencer par https://.</translation>
    </message>
    <message id="channelsMediaUrlRequired">
        <source>channelsMediaUrlRequired</source>
        <translation>L'URL du média est obligatoire.</translation>
    </message>
    <message id="channelsModeInteractive">
        <source>channelsModeInteractive</source>
        <translation>Interactif (bouton/liste)</translation>
    </message>
    <message id="channelsModeMedia">
        <source>channelsModeMedia</source>
        <translation>Média (image/document/vidéo/audio)</translation>
    </message>
    <message id="channelsModeText">
        <source>channelsModeText</source>
        <translation>Message texte</translation>
    </message>
    <message id="channelsModeTitle">
        <source>channelsModeTitle</source>
        <translation>Mode d'envoi</translation>
    </message>
    <message id="channelsNotConfigured">
        <source>channelsNotConfigured</source>
        <translation>Manquant</translation>
    </message>
    <message id="channelsRecipientRequired">
        <source>channelsRecipientRequired</source>
        <translation>Le destinataire est obligatoire.</translation>
    </message>
    <message id="channelsRecipientTg">
        <source>channelsRecipientTg</source>
        <translation>Destinataire (ID de discussion)</translation>
    </message>
    <message id="channelsRecipientTgHelp">
        <source>channelsRecipientTgHelp</source>
        <translation>Exemple : 123456789 (utilisateur) ou -100123456 (groupe).</translation>
    </message>
    <message id="channelsRecipientWa">
        <source>channelsRecipientWa</source>
        <translation>Destinataire (téléphone)</translation>
    </message>
    <message id="channelsRecipientWaHelp">
        <source>channelsRecipientWaHelp</source>
        <translation>Exemple : 905321234567 (format E.164).</translation>
    </message>
    <message id="channelsSelect">
        <source>channelsSelect</source>
        <translation>Choisir un canal</translation>
    </message>
    <message id="channelsSendTitle">
        <source>channelsSendTitle</source>
        <translation>Envoi WhatsApp / Telegram</translation>
    </message>
    <message id="channelsSentOk">
        <source>channelsSentOk</source>
        <translation>Message envoyé (ID : %1).</translation>
    </message>
    <message id="channelsSettingsTitle">
        <source>channelsSettingsTitle</source>
        <translation>Paramètres des canaux (WhatsApp + Telegram)</translation>
    </message>
    <message id="channelsTelegram">
        <source>channelsTelegram</source>
        <translation>Telegram</translation>
    </message>
    <message id="channelsTemplateHelp">
        <source>channelsTemplateHelp</source>
        <translation>Si vous saisissez le nom d'un modèle approuvé par Meta, le modèle est envoyé à la place du texte du message.</translation>
    </message>
    <message id="channelsTemplateLang">
        <source>channelsTemplateLang</source>
        <translation>Langue du modèle</translation>
    </message>
    <message id="channelsTemplateName">
        <source>channelsTemplateName</source>
        <translation>Nom du modèle</translation>
    </message>
    <message id="channelsTemplateTitle">
        <source>channelsTemplateTitle</source>
        <translation>Modèle WhatsApp (facultatif)</translation>
    </message>
    <message id="channelsTgBotToken">
        <source>channelsTgBotToken</source>
        <translation>Jeton du bot (nouveau)</translation>
    </message>
    <message id="channelsTgDefaultChatId">
        <source>channelsTgDefaultChatId</source>
        <translation>ID de discussion par défaut</translation>
    </message>
    <message id="channelsTgSaved">
        <source>channelsTgSaved</source>
        <translation>Paramètres Telegram enregistrés.</translation>
    </message>
    <message id="channelsTokenHelp">
        <source>channelsTokenHelp</source>
        <translation>Si vous le laissez vide, le jeton existant est conservé.</translation>
    </message>
    <message id="channelsTokenMissing">
        <source>channelsTokenMissing</source>
        <translation>Vide</translation>
    </message>
    <message id="channelsTokenSet">
        <source>channelsTokenSet</source>
        <translation>Défini</translation>
    </message>
    <message id="channelsTokenStatus">
        <source>channelsTokenStatus</source>
        <translation>État du jeton</translation>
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
        <translation>Paramètres WhatsApp enregistrés.</translation>
    </message>
    <message id="channelsWaToken">
        <source>channelsWaToken</source>
        <translation>Jeton d'accès (nouveau)</translation>
    </message>
    <message id="channelsWhatsApp">
        <source>channelsWhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message id="commonActive">
        <source>commonActive</source>
        <translation>Actif</translation>
    </message>
    <message id="commonCancel">
        <source>commonCancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="commonChoiceUnavailable">
        <source>commonChoiceUnavailable</source>
        <translation>(indisponible)</translation>
    </message>
    <message id="commonClear">
        <source>commonClear</source>
        <translation>Effacer</translation>
    </message>
    <message id="commonClose">
        <source>commonClose</source>
        <translation>Fermer</translation>
    </message>
    <message id="commonCreatedSnack">
        <source>commonCreatedSnack</source>
        <translation>Créé</translation>
    </message>
    <message id="commonDelete">
        <source>commonDelete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="commonEdit">
        <source>commonEdit</source>
        <translation>Modifier</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Une erreur est survenue</translation>
    </message>
    <message id="commonExportFolderMissing">
        <source>commonExportFolderMissing</source>
        <translation>Le fichier %1 n'a pas pu être écrit : son dossier n'existe pas.</translation>
    </message>
    <message id="commonExportFolderReadOnly">
        <source>commonExportFolderReadOnly</source>
        <translation>Le fichier %1 n'a pas pu être écrit : son dossier n'est pas accessible en écriture.</translation>
    </message>
    <message id="commonExportWriteFailed">
        <source>commonExportWriteFailed</source>
        <translation>Le fichier %1 n'a pas pu être écrit : %2</translation>
    </message>
    <message id="commonInactive">
        <source>commonInactive</source>
        <translation>Inactif</translation>
    </message>
    <message id="commonLoading">
        <source>commonLoading</source>
        <translation>Chargement...</translation>
    </message>
    <message id="commonNoData">
        <source>commonNoData</source>
        <translation>Aucune donnée</translation>
    </message>
    <message id="commonNotSet">
        <source>commonNotSet</source>
        <translation>non défini</translation>
    </message>
    <message id="commonOptional">
        <source>commonOptional</source>
        <translation>Facultatif</translation>
    </message>
    <message id="commonRequired">
        <source>commonRequired</source>
        <translation>Obligatoire</translation>
    </message>
    <message id="commonRetry">
        <source>commonRetry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="commonSave">
        <source>commonSave</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="commonSavedSnack">
        <source>commonSavedSnack</source>
        <translation>Enregistré</translation>
    </message>
    <message id="commonSaving">
        <source>commonSaving</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="commonWholeNumber">
        <source>commonWholeNumber</source>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message id="contactPickerAdd">
        <source>contactPickerAdd</source>
        <translation>Ajouter %1 contact(s)</translation>
    </message>
    <message id="contactPickerEmpty">
        <source>contactPickerEmpty</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="contactPickerMaskedNotice">
        <source>contactPickerMaskedNotice</source>
        <translation>Votre rôle ne permet pas d'afficher les numéros de téléphone complets des contacts ; vous ne pouvez donc pas ajouter de destinataires ici. Vous pouvez saisir vous-même le numéro dans le champ des destinataires ou demander de l'aide à l'administrateur de votre entreprise.</translation>
    </message>
    <message id="contactPickerSearch">
        <source>contactPickerSearch</source>
        <translation>Rechercher un nom ou un numéro...</translation>
    </message>
    <message id="contactPickerSelected">
        <source>contactPickerSelected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message id="contactPickerTitle">
        <source>contactPickerTitle</source>
        <translation>Choisir dans les contacts</translation>
    </message>
    <message id="contactPickerToggleAll">
        <source>contactPickerToggleAll</source>
        <translation>Tout sélectionner / désélectionner</translation>
    </message>
    <message id="contactsCreatedSnack">
        <source>contactsCreatedSnack</source>
        <translation>Contact créé</translation>
    </message>
    <message id="contactsDeleteBody">
        <source>contactsDeleteBody</source>
        <translation>« %1 » sera supprimé de vos contacts. Cette action est irréversible.</translation>
    </message>
    <message id="contactsDeleteTitle">
        <source>contactsDeleteTitle</source>
        <translation>Supprimer le contact ?</translation>
    </message>
    <message id="contactsDeletedSnack">
        <source>contactsDeletedSnack</source>
        <translation>Contact supprimé</translation>
    </message>
    <message id="contactsEditTitle">
        <source>contactsEditTitle</source>
        <translation>Modifier le contact</translation>
    </message>
    <message id="contactsEmpty">
        <source>contactsEmpty</source>
        <translation>Aucun contact pour l'instant</translation>
    </message>
    <message id="contactsFieldCountry">
        <source>contactsFieldCountry</source>
        <translation>Pays</translation>
    </message>
    <message id="contactsFieldDistrict">
        <source>contactsFieldDistrict</source>
        <translation>District</translation>
    </message>
    <message id="contactsFieldGender">
        <source>contactsFieldGender</source>
        <translation>Sexe</translation>
    </message>
    <message id="contactsFieldLandline">
        <source>contactsFieldLandline</source>
        <translation>Téléphone fixe</translation>
    </message>
    <message id="contactsFieldMsisdn">
        <source>contactsFieldMsisdn</source>
        <translation>Téléphone (5xxxxxxxxx)</translation>
    </message>
    <message id="contactsFieldMsisdnHint">
        <source>contactsFieldMsisdnHint</source>
        <translation>10 à 15 chiffres ; pour la Turquie, saisissez 5XX... sans l'indicatif du pays</translation>
    </message>
    <message id="contactsFieldName">
        <source>contactsFieldName</source>
        <translation>Nom complet</translation>
    </message>
    <message id="contactsFieldProvince">
        <source>contactsFieldProvince</source>
        <translation>Province</translation>
    </message>
    <message id="contactsFieldSector">
        <source>contactsFieldSector</source>
        <translation>Secteur</translation>
    </message>
    <message id="contactsFieldTags">
        <source>contactsFieldTags</source>
        <translation>Étiquettes</translation>
    </message>
    <message id="contactsFieldTagsHint">
        <source>contactsFieldTagsHint</source>
        <translation>Séparez par des virgules : vip, client, test</translation>
    </message>
    <message id="contactsGenderFemale">
        <source>contactsGenderFemale</source>
        <translation>Femme</translation>
    </message>
    <message id="contactsGenderMale">
        <source>contactsGenderMale</source>
        <translation>Homme</translation>
    </message>
    <message id="contactsGenderUnknown">
        <source>contactsGenderUnknown</source>
        <translation>Non précisé</translation>
    </message>
    <message id="contactsNewButton">
        <source>contactsNewButton</source>
        <translation>Nouveau contact</translation>
    </message>
    <message id="contactsNewSubmit">
        <source>contactsNewSubmit</source>
        <translation>Créer</translation>
    </message>
    <message id="contactsNewTitle">
        <source>contactsNewTitle</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message id="contactsRowOptedOut">
        <source>contactsRowOptedOut</source>
        <translation>DÉSINSCRIT</translation>
    </message>
    <message id="contactsSavedSnack">
        <source>contactsSavedSnack</source>
        <translation>Contact enregistré</translation>
    </message>
    <message id="contactsSearchHint">
        <source>contactsSearchHint</source>
        <translation>Rechercher un nom ou un numéro...</translation>
    </message>
    <message id="contactsSectionAddress">
        <source>contactsSectionAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="contactsSectionOther">
        <source>contactsSectionOther</source>
        <translation>Autres informations</translation>
    </message>
    <message id="contactsStatActive">
        <source>contactsStatActive</source>
        <translation>Actifs</translation>
    </message>
    <message id="contactsStatOptedOut">
        <source>contactsStatOptedOut</source>
        <translation>Désinscrits</translation>
    </message>
    <message id="contactsStatTotal">
        <source>contactsStatTotal</source>
        <translation>Total</translation>
    </message>
    <message id="contactsStatusActive">
        <source>contactsStatusActive</source>
        <translation>Actif</translation>
    </message>
    <message id="contactsStatusOptedOut">
        <source>contactsStatusOptedOut</source>
        <translation>Désinscrit</translation>
    </message>
    <message id="costSaverReplace">
        <source>costSaverReplace</source>
        <translation>Remplacer les caractères semblables (%1 → %2 segments)</translation>
    </message>
    <message id="costSaverUnicodeBecause">
        <source>costSaverUnicodeBecause</source>
        <translation>Ces caractères font passer le texte en Unicode (UCS-2, 70 caractères par segment) :</translation>
    </message>
    <message id="dashboardRoleAdmin">
        <source>dashboardRoleAdmin</source>
        <translation>Administrateur</translation>
    </message>
    <message id="dashboardRoleLabel">
        <source>dashboardRoleLabel</source>
        <translation>Rôle</translation>
    </message>
    <message id="dashboardRoleOperator">
        <source>dashboardRoleOperator</source>
        <translation>Opérateur</translation>
    </message>
    <message id="dashboardRoleSuperAdmin">
        <source>dashboardRoleSuperAdmin</source>
        <translation>Super administrateur</translation>
    </message>
    <message id="dashboardRoleViewer">
        <source>dashboardRoleViewer</source>
        <translation>Lecteur</translation>
    </message>
    <message id="dashboardWelcome">
        <source>dashboardWelcome</source>
        <translation>Bonjour %1</translation>
    </message>
    <message id="doctorsDeleteBody">
        <source>doctorsDeleteBody</source>
        <translation>Le médecin « %1 » sera supprimé.</translation>
    </message>
    <message id="doctorsDeleteCampaigns">
        <source>doctorsDeleteCampaigns</source>
        <translation>Campagnes de ce médecin : %1.</translation>
    </message>
    <message id="doctorsDeleteSuccess">
        <source>doctorsDeleteSuccess</source>
        <translation>Médecin supprimé.</translation>
    </message>
    <message id="doctorsDeleteTitle">
        <source>doctorsDeleteTitle</source>
        <translation>Supprimer le médecin ?</translation>
    </message>
    <message id="doctorsEmpty">
        <source>doctorsEmpty</source>
        <translation>Aucun médecin ajouté pour l'instant</translation>
    </message>
    <message id="doctorsEmptyHint">
        <source>doctorsEmptyHint</source>
        <translation>Créez une liste de médecins et associez-la à une règle SMS.</translation>
    </message>
    <message id="doctorsFieldBranch">
        <source>doctorsFieldBranch</source>
        <translation>Spécialité</translation>
    </message>
    <message id="doctorsFieldName">
        <source>doctorsFieldName</source>
        <translation>Nom complet</translation>
    </message>
    <message id="doctorsFieldNotes">
        <source>doctorsFieldNotes</source>
        <translation>Notes</translation>
    </message>
    <message id="doctorsFieldPhoneExternal">
        <source>doctorsFieldPhoneExternal</source>
        <translation>Ligne externe</translation>
    </message>
    <message id="doctorsFieldPhoneInternal">
        <source>doctorsFieldPhoneInternal</source>
        <translation>Poste interne</translation>
    </message>
    <message id="doctorsFieldPriority">
        <source>doctorsFieldPriority</source>
        <translation>Priorité</translation>
    </message>
    <message id="doctorsFieldRule">
        <source>doctorsFieldRule</source>
        <translation>Règle SMS</translation>
    </message>
    <message id="doctorsFormEditTitle">
        <source>doctorsFormEditTitle</source>
        <translation>Modifier le médecin</translation>
    </message>
    <message id="doctorsNew">
        <source>doctorsNew</source>
        <translation>Nouveau médecin</translation>
    </message>
    <message id="doctorsNoRule">
        <source>doctorsNoRule</source>
        <translation>Aucune règle</translation>
    </message>
    <message id="doctorsPhoneExternalLabel">
        <source>doctorsPhoneExternalLabel</source>
        <translation>Externe : %1</translation>
    </message>
    <message id="doctorsPhoneInternalLabel">
        <source>doctorsPhoneInternalLabel</source>
        <translation>Poste : %1</translation>
    </message>
    <message id="doctorsPriorityHint">
        <source>doctorsPriorityHint</source>
        <translation>Plus le nombre est petit, plus la priorité est élevée.</translation>
    </message>
    <message id="doctorsPriorityLabel">
        <source>doctorsPriorityLabel</source>
        <translation>Priorité : %1</translation>
    </message>
    <message id="doctorsRuleLabel">
        <source>doctorsRuleLabel</source>
        <translation>Règle : %1</translation>
    </message>
    <message id="kvkkConsentCheckbox">
        <source>kvkkConsentCheckbox</source>
        <translation>J'ai lu et j'accepte la notice d'information KVKK.</translation>
    </message>
    <message id="kvkkConsentExpired">
        <source>kvkkConsentExpired</source>
        <translation>Le délai de validation a expiré. Veuillez revenir à la connexion et réessayer.</translation>
    </message>
    <message id="kvkkConsentIntro">
        <source>kvkkConsentIntro</source>
        <translation>Pour continuer, veuillez lire et accepter la notice d'information KVKK. Cette validation ne vous sera demandée qu'une seule fois.</translation>
    </message>
    <message id="kvkkConsentOpenText">
        <source>kvkkConsentOpenText</source>
        <translation>Lire la notice d'information</translation>
    </message>
    <message id="kvkkConsentSubmit">
        <source>kvkkConsentSubmit</source>
        <translation>Accepter et continuer</translation>
    </message>
    <message id="kvkkConsentTitle">
        <source>kvkkConsentTitle</source>
        <translation>Validation de la notice d'information</translation>
    </message>
    <message id="linkOpenFailed">
        <source>linkOpenFailed</source>
        <translation>Impossible d'ouvrir la page. Vous pouvez ouvrir cette adresse dans votre navigateur : %1</translation>
    </message>
    <message id="listClearFilters">
        <source>listClearFilters</source>
        <translation>Effacer la recherche et les filtres</translation>
    </message>
    <message id="listNothingMatched">
        <source>listNothingMatched</source>
        <translation>Aucun résultat ne correspond à la recherche ou aux filtres.</translation>
    </message>
    <message id="localeEnglish">
        <source>localeEnglish</source>
        <translation>Anglais</translation>
    </message>
    <message id="localeFrench">
        <source>localeFrench</source>
        <translation>Français</translation>
    </message>
    <message id="localeGerman">
        <source>localeGerman</source>
        <translation>Allemand</translation>
    </message>
    <message id="localeRussian">
        <source>localeRussian</source>
        <translation>Russe</translation>
    </message>
    <message id="localeTurkish">
        <source>localeTurkish</source>
        <translation>Turc</translation>
    </message>
    <message id="loginEmail">
        <source>loginEmail</source>
        <translation>E-mail</translation>
    </message>
    <message id="loginForgotPassword">
        <source>loginForgotPassword</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message id="loginGenericError">
        <source>loginGenericError</source>
        <translation>Connexion impossible. Vérifiez vos identifiants.</translation>
    </message>
    <message id="loginPassword">
        <source>loginPassword</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="loginRegisterOnWeb">
        <source>loginRegisterOnWeb</source>
        <translation>Pas encore de compte ? Inscrivez-vous sur notre site web</translation>
    </message>
    <message id="loginSubmit">
        <source>loginSubmit</source>
        <translation>Se connecter</translation>
    </message>
    <message id="loginTitle">
        <source>loginTitle</source>
        <translation>Kalvento - Connexion</translation>
    </message>
    <message id="logoutConfirmBody">
        <source>logoutConfirmBody</source>
        <translation>Votre session va se terminer et vous reviendrez à l'écran de connexion.</translation>
    </message>
    <message id="logoutConfirmTitle">
        <source>logoutConfirmTitle</source>
        <translation>Se déconnecter ?</translation>
    </message>
    <message id="messagesEmpty">
        <source>messagesEmpty</source>
        <translation>Aucun message pour l'instant</translation>
    </message>
    <message id="messagesExportBody">
        <source>messagesExportBody</source>
        <translation>Message</translation>
    </message>
    <message id="messagesExportButton">
        <source>messagesExportButton</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="messagesExportDone">
        <source>messagesExportDone</source>
        <translation>%1 messages exportés</translation>
    </message>
    <message id="messagesExportFilter">
        <source>messagesExportFilter</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message id="messagesExportId">
        <source>messagesExportId</source>
        <translation>ID</translation>
    </message>
    <message id="messagesExportOriginator">
        <source>messagesExportOriginator</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="messagesExportParts">
        <source>messagesExportParts</source>
        <translation>Segments</translation>
    </message>
    <message id="messagesExportProgress">
        <source>messagesExportProgress</source>
        <translation>Export en cours… %1 messages jusqu'ici</translation>
    </message>
    <message id="messagesExportRecipientCount">
        <source>messagesExportRecipientCount</source>
        <translation>Destinataires</translation>
    </message>
    <message id="messagesExportRecipients">
        <source>messagesExportRecipients</source>
        <translation>Numéros</translation>
    </message>
    <message id="messagesExportStatus">
        <source>messagesExportStatus</source>
        <translation>Statut</translation>
    </message>
    <message id="messagesStatusAll">
        <source>messagesStatusAll</source>
        <translation>Tous</translation>
    </message>
    <message id="messagesStatusCancelled">
        <source>messagesStatusCancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="messagesStatusDelivered">
        <source>messagesStatusDelivered</source>
        <translation>Délivré</translation>
    </message>
    <message id="messagesStatusExpired">
        <source>messagesStatusExpired</source>
        <translation>Expiré</translation>
    </message>
    <message id="messagesStatusFailed">
        <source>messagesStatusFailed</source>
        <translation>Échec</translation>
    </message>
    <message id="messagesStatusQueued">
        <source>messagesStatusQueued</source>
        <translation>En file d'attente</translation>
    </message>
    <message id="messagesStatusSending">
        <source>messagesStatusSending</source>
        <translation>En cours d'envoi</translation>
    </message>
    <message id="messagesStatusSent">
        <source>messagesStatusSent</source>
        <translation>Envoyé</translation>
    </message>
    <message id="navAuditLog">
        <source>navAuditLog</source>
        <translation>Journal d'audit</translation>
    </message>
    <message id="navBalance">
        <source>navBalance</source>
        <translation>Solde</translation>
    </message>
    <message id="navBirthdays">
        <source>navBirthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message id="navBulkSms">
        <source>navBulkSms</source>
        <translation>SMS en masse</translation>
    </message>
    <message id="navChannelsSend">
        <source>navChannelsSend</source>
        <translation>Canaux — Envoi</translation>
    </message>
    <message id="navChannelsSettings">
        <source>navChannelsSettings</source>
        <translation>Paramètres des canaux</translation>
    </message>
    <message id="navContacts">
        <source>navContacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="navDashboard">
        <source>navDashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="navDoctorCampaigns">
        <source>navDoctorCampaigns</source>
        <translation>Campagnes médecins</translation>
    </message>
    <message id="navDoctors">
        <source>navDoctors</source>
        <translation>Médecins</translation>
    </message>
    <message id="navLogout">
        <source>navLogout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="navMessages">
        <source>navMessages</source>
        <translation>Messages</translation>
    </message>
    <message id="navPayments">
        <source>navPayments</source>
        <translation>Paiement</translation>
    </message>
    <message id="navReports">
        <source>navReports</source>
        <translation>Rapports</translation>
    </message>
    <message id="navResellers">
        <source>navResellers</source>
        <translation>Revendeurs</translation>
    </message>
    <message id="navScheduledMessages">
        <source>navScheduledMessages</source>
        <translation>Programmés</translation>
    </message>
    <message id="navSendSms">
        <source>navSendSms</source>
        <translation>Envoyer un SMS</translation>
    </message>
    <message id="navSettings">
        <source>navSettings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="navSmsRules">
        <source>navSmsRules</source>
        <translation>Règles SMS</translation>
    </message>
    <message id="navTemplates">
        <source>navTemplates</source>
        <translation>Modèles</translation>
    </message>
    <message id="navWhatsAppQr">
        <source>navWhatsAppQr</source>
        <translation>Code QR WhatsApp</translation>
    </message>
    <message id="networkOfflineBanner">
        <source>networkOfflineBanner</source>
        <translation>Aucune connexion réseau. Les requêtes sont tout de même tentées ; cet écran se recharge de lui-même au retour du réseau.</translation>
    </message>
    <message id="paymentsCancelled">
        <source>paymentsCancelled</source>
        <translation>Paiement annulé.</translation>
    </message>
    <message id="paymentsExpired">
        <source>paymentsExpired</source>
        <translation>Paiement expiré.</translation>
    </message>
    <message id="paymentsFailed">
        <source>paymentsFailed</source>
        <translation>Échec du paiement.</translation>
    </message>
    <message id="paymentsFeatured">
        <source>paymentsFeatured</source>
        <translation>RECOMMANDÉ</translation>
    </message>
    <message id="paymentsFieldAdresError">
        <source>paymentsFieldAdresError</source>
        <translation>L'adresse doit comporter au moins 10 caractères.</translation>
    </message>
    <message id="paymentsFieldEposta">
        <source>paymentsFieldEposta</source>
        <translation>E-mail (facultatif)</translation>
    </message>
    <message id="paymentsFieldRequired">
        <source>paymentsFieldRequired</source>
        <translation>Ce champ est obligatoire.</translation>
    </message>
    <message id="paymentsFieldUnvan">
        <source>paymentsFieldUnvan</source>
        <translation>Raison sociale / Nom complet</translation>
    </message>
    <message id="paymentsFieldVergiDairesi">
        <source>paymentsFieldVergiDairesi</source>
        <translation>Centre des impôts (facultatif)</translation>
    </message>
    <message id="paymentsFieldVkn">
        <source>paymentsFieldVkn</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message id="paymentsFieldVknError">
        <source>paymentsFieldVknError</source>
        <translation>Saisissez 10 ou 11 chiffres.</translation>
    </message>
    <message id="paymentsFieldVknHelp">
        <source>paymentsFieldVknHelp</source>
        <translation>Numéro fiscal à 10 chiffres ou numéro d'identité national à 11 chiffres</translation>
    </message>
    <message id="paymentsFillInvoice">
        <source>paymentsFillInvoice</source>
        <translation>Compléter</translation>
    </message>
    <message id="paymentsGatewayError">
        <source>paymentsGatewayError</source>
        <translation>Impossible d'ouvrir la page de paiement. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="paymentsHistoryEmpty">
        <source>paymentsHistoryEmpty</source>
        <translation>Aucun paiement pour l'instant.</translation>
    </message>
    <message id="paymentsHistoryItem">
        <source>paymentsHistoryItem</source>
        <translation>%1 - %2 TL</translation>
    </message>
    <message id="paymentsInvoiceFormTitle">
        <source>paymentsInvoiceFormTitle</source>
        <translation>Modifier les informations de facturation</translation>
    </message>
    <message id="paymentsInvoiceMissing">
        <source>paymentsInvoiceMissing</source>
        <translation>Informations de facturation manquantes</translation>
    </message>
    <message id="paymentsInvoiceMissingHelp">
        <source>paymentsInvoiceMissingHelp</source>
        <translation>Obligation légale : vous ne pouvez pas payer sans VKN/TCKN, raison sociale et adresse.</translation>
    </message>
    <message id="paymentsInvoiceRequired">
        <source>paymentsInvoiceRequired</source>
        <translation>Veuillez d'abord renseigner vos informations de facturation.</translation>
    </message>
    <message id="paymentsInvoiceSaved">
        <source>paymentsInvoiceSaved</source>
        <translation>Informations de facturation enregistrées.</translation>
    </message>
    <message id="paymentsNoPackages">
        <source>paymentsNoPackages</source>
        <translation>Aucun pack actif. Contactez votre administrateur.</translation>
    </message>
    <message id="paymentsPackageSubtitle">
        <source>paymentsPackageSubtitle</source>
        <translation>%1 SMS - %2 TL</translation>
    </message>
    <message id="paymentsPaidBody">
        <source>paymentsPaidBody</source>
        <translation>Le paiement de %2 TL pour votre pack %1 a bien été reçu. Solde mis à jour.</translation>
    </message>
    <message id="paymentsPaidTitle">
        <source>paymentsPaidTitle</source>
        <translation>Paiement réussi</translation>
    </message>
    <message id="paymentsSelectPackage">
        <source>paymentsSelectPackage</source>
        <translation>Choisir un pack</translation>
    </message>
    <message id="paymentsSelectPackageProvider">
        <source>paymentsSelectPackageProvider</source>
        <translation>Choisissez un pack et un mode de paiement.</translation>
    </message>
    <message id="paymentsSelectProvider">
        <source>paymentsSelectProvider</source>
        <translation>Mode de paiement</translation>
    </message>
    <message id="paymentsStart">
        <source>paymentsStart</source>
        <translation>Lancer le paiement</translation>
    </message>
    <message id="paymentsStatusExpired">
        <source>paymentsStatusExpired</source>
        <translation>EXPIRÉ</translation>
    </message>
    <message id="paymentsStatusFailed">
        <source>paymentsStatusFailed</source>
        <translation>ÉCHOUÉ</translation>
    </message>
    <message id="paymentsStatusPaid">
        <source>paymentsStatusPaid</source>
        <translation>PAYÉ</translation>
    </message>
    <message id="paymentsStatusPending">
        <source>paymentsStatusPending</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message id="paymentsTabBuy">
        <source>paymentsTabBuy</source>
        <translation>Acheter un pack</translation>
    </message>
    <message id="paymentsTabHistory">
        <source>paymentsTabHistory</source>
        <translation>Historique</translation>
    </message>
    <message id="paymentsTabInvoice">
        <source>paymentsTabInvoice</source>
        <translation>Facturation</translation>
    </message>
    <message id="paymentsUrlShown">
        <source>paymentsUrlShown</source>
        <translation>La page de paiement n'a pas pu être ouverte et l'adresse n'a pas pu être copiée. Ouvrez cette adresse dans votre navigateur pour payer :</translation>
    </message>
    <message id="paymentsUrlCopied">
        <source>paymentsUrlCopied</source>
        <translation>Adresse de paiement copiée dans le presse-papiers. Ouvrez-la dans votre navigateur.</translation>
    </message>
    <message id="paymentsUrlRefused">
        <source>paymentsUrlRefused</source>
        <translation>L'adresse de la page de paiement n'est pas sécurisée et n'a pas été ouverte : %1</translation>
    </message>
    <message id="paymentsWaiting">
        <source>paymentsWaiting</source>
        <translation>Paiement en attente : %1. Terminez l'opération dans votre navigateur.</translation>
    </message>
    <message id="reportsDateClear">
        <source>reportsDateClear</source>
        <translation>Effacer</translation>
    </message>
    <message id="reportsDateFilterLabel">
        <source>reportsDateFilterLabel</source>
        <translation>Date :</translation>
    </message>
    <message id="reportsDateFrom">
        <source>reportsDateFrom</source>
        <translation>Début</translation>
    </message>
    <message id="reportsDateTo">
        <source>reportsDateTo</source>
        <translation>Fin</translation>
    </message>
    <message id="cardSentInRangeTitle">
        <source>cardSentInRangeTitle</source>
        <translation>Envoyés</translation>
    </message>
    <message id="reportsCardsPeriodHint">
        <source>reportsCardsPeriodHint</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="reportsEncodingGsm7">
        <source>reportsEncodingGsm7</source>
        <translation>GSM 7 bits (standard)</translation>
    </message>
    <message id="reportsEncodingTitle">
        <source>reportsEncodingTitle</source>
        <translation>Répartition par encodage</translation>
    </message>
    <message id="reportsEncodingUcs2">
        <source>reportsEncodingUcs2</source>
        <translation>UCS-2 (caractères turcs)</translation>
    </message>
    <message id="reportsExportCount">
        <source>reportsExportCount</source>
        <translation>Nombre</translation>
    </message>
    <message id="reportsExportDone">
        <source>reportsExportDone</source>
        <translation>Rapport exporté</translation>
    </message>
    <message id="reportsExportFigures">
        <source>reportsExportFigures</source>
        <translation>Indicateurs</translation>
    </message>
    <message id="reportsExportItem">
        <source>reportsExportItem</source>
        <translation>Élément</translation>
    </message>
    <message id="reportsExportRunning">
        <source>reportsExportRunning</source>
        <translation>Export du rapport…</translation>
    </message>
    <message id="reportsExportSection">
        <source>reportsExportSection</source>
        <translation>Section</translation>
    </message>
    <message id="reportsExportShare">
        <source>reportsExportShare</source>
        <translation>Part</translation>
    </message>
    <message id="reportsTopOriginatorsEmpty">
        <source>reportsTopOriginatorsEmpty</source>
        <translation>Aucune donnée d'expéditeur pour cette période</translation>
    </message>
    <message id="reportsTopOriginatorsTitle">
        <source>reportsTopOriginatorsTitle</source>
        <translation>Principaux expéditeurs</translation>
    </message>
    <message id="reportsTopRecipientsEmpty">
        <source>reportsTopRecipientsEmpty</source>
        <translation>Aucune donnée de destinataire pour cette période</translation>
    </message>
    <message id="reportsTopRecipientsTitle">
        <source>reportsTopRecipientsTitle</source>
        <translation>Principaux destinataires</translation>
    </message>
    <message id="resellerAccessDeniedBody">
        <source>resellerAccessDeniedBody</source>
        <translation>Ce compte n'est pas revendeur ou n'a pas encore été validé. Contactez l'administrateur pour demander l'accès revendeur.</translation>
    </message>
    <message id="resellerAccessDeniedTitle">
        <source>resellerAccessDeniedTitle</source>
        <translation>Accès revendeur requis</translation>
    </message>
    <message id="resellerActionNewChild">
        <source>resellerActionNewChild</source>
        <translation>Nouveau client</translation>
    </message>
    <message id="resellerActionReverse">
        <source>resellerActionReverse</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resellerActionSaving">
        <source>resellerActionSaving</source>
        <translation>Enregistrement...</translation>
    </message>
    <message id="resellerActionTransfer">
        <source>resellerActionTransfer</source>
        <translation>Transférer</translation>
    </message>
    <message id="resellerChildCreatedSnack">
        <source>resellerChildCreatedSnack</source>
        <translation>Sous-client créé.</translation>
    </message>
    <message id="resellerChildrenEmpty">
        <source>resellerChildrenEmpty</source>
        <translation>Aucun sous-client pour l'instant. Utilisez le bouton en bas à droite pour commencer.</translation>
    </message>
    <message id="resellerChildrenTitle">
        <source>resellerChildrenTitle</source>
        <translation>Mes sous-clients</translation>
    </message>
    <message id="resellerConfirmReverseBody">
        <source>resellerConfirmReverseBody</source>
        <translation>Le montant total du transfert sera repris. Continuer ?</translation>
    </message>
    <message id="resellerConfirmReverseTitle">
        <source>resellerConfirmReverseTitle</source>
        <translation>Reprendre le transfert</translation>
    </message>
    <message id="resellerEmailInvalid">
        <source>resellerEmailInvalid</source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message id="resellerFieldAdminEmail">
        <source>resellerFieldAdminEmail</source>
        <translation>E-mail de l'administrateur</translation>
    </message>
    <message id="resellerFieldAdminName">
        <source>resellerFieldAdminName</source>
        <translation>Nom complet de l'administrateur</translation>
    </message>
    <message id="resellerFieldAdminPassword">
        <source>resellerFieldAdminPassword</source>
        <translation>Mot de passe de l'administrateur</translation>
    </message>
    <message id="resellerFieldName">
        <source>resellerFieldName</source>
        <translation>Nom du client</translation>
    </message>
    <message id="resellerFieldSlug">
        <source>resellerFieldSlug</source>
        <translation>Clé d'URL</translation>
    </message>
    <message id="resellerHintAdminPassword">
        <source>resellerHintAdminPassword</source>
        <translation>Au moins 10 caractères. Transmettez-le par un canal sécurisé.</translation>
    </message>
    <message id="resellerHintSlug">
        <source>resellerHintSlug</source>
        <translation>Lettres, chiffres, tirets et traits de soulignement uniquement.</translation>
    </message>
    <message id="resellerHistoryEmpty">
        <source>resellerHistoryEmpty</source>
        <translation>Aucun transfert pour l'instant.</translation>
    </message>
    <message id="resellerHistoryPageInfo">
        <source>resellerHistoryPageInfo</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message id="resellerNewIntroBody">
        <source>resellerNewIntroBody</source>
        <translation>Créez un sous-compte depuis votre propre panneau et configurez son administrateur. Vous pourrez transférer le solde d'ouverture plus tard.</translation>
    </message>
    <message id="resellerNewIntroTitle">
        <source>resellerNewIntroTitle</source>
        <translation>Ouvrir un nouveau sous-client</translation>
    </message>
    <message id="resellerNewSheetSubtitle">
        <source>resellerNewSheetSubtitle</source>
        <translation>Le compte et son administrateur sont créés ensemble dans un seul formulaire.</translation>
    </message>
    <message id="resellerNewSheetTitle">
        <source>resellerNewSheetTitle</source>
        <translation>Nouveau sous-client</translation>
    </message>
    <message id="resellerPasswordMinError">
        <source>resellerPasswordMinError</source>
        <translation>Le mot de passe doit comporter au moins 10 caractères.</translation>
    </message>
    <message id="resellerPlaceholderName">
        <source>resellerPlaceholderName</source>
        <translation>Exemple : Pharmacie ABC</translation>
    </message>
    <message id="resellerPlaceholderSlug">
        <source>resellerPlaceholderSlug</source>
        <translation>pharmacie-abc</translation>
    </message>
    <message id="resellerReverseDone">
        <source>resellerReverseDone</source>
        <translation>Transfert annulé.</translation>
    </message>
    <message id="resellerSectionAdminUser">
        <source>resellerSectionAdminUser</source>
        <translation>Administrateur</translation>
    </message>
    <message id="resellerSectionTenantInfo">
        <source>resellerSectionTenantInfo</source>
        <translation>Informations du compte</translation>
    </message>
    <message id="resellerSummaryAvailable">
        <source>resellerSummaryAvailable</source>
        <translation>Solde disponible</translation>
    </message>
    <message id="resellerSummaryCreditLimit">
        <source>resellerSummaryCreditLimit</source>
        <translation>Limite de crédit</translation>
    </message>
    <message id="resellerSummaryDistributed">
        <source>resellerSummaryDistributed</source>
        <translation>Total distribué</translation>
    </message>
    <message id="resellerSummaryRemainingQuota">
        <source>resellerSummaryRemainingQuota</source>
        <translation>Quota restant</translation>
    </message>
    <message id="resellerTabHistory">
        <source>resellerTabHistory</source>
        <translation>Historique des transferts</translation>
    </message>
    <message id="resellerTabNew">
        <source>resellerTabNew</source>
        <translation>Nouveau client</translation>
    </message>
    <message id="resellerTabSummary">
        <source>resellerTabSummary</source>
        <translation>Résumé</translation>
    </message>
    <message id="resellerTransferAmount">
        <source>resellerTransferAmount</source>
        <translation>Quantité (SMS)</translation>
    </message>
    <message id="resellerTransferAmountError">
        <source>resellerTransferAmountError</source>
        <translation>Saisissez 1 SMS ou plus.</translation>
    </message>
    <message id="resellerTransferAvailableHint">
        <source>resellerTransferAvailableHint</source>
        <translation>Disponible : %1 SMS</translation>
    </message>
    <message id="resellerTransferInsufficient">
        <source>resellerTransferInsufficient</source>
        <translation>Solde insuffisant.</translation>
    </message>
    <message id="resellerTransferKind">
        <source>resellerTransferKind</source>
        <translation>Type de transfert</translation>
    </message>
    <message id="resellerTransferNote">
        <source>resellerTransferNote</source>
        <translation>Note (facultative)</translation>
    </message>
    <message id="resellerTransferNoteHint">
        <source>resellerTransferNoteHint</source>
        <translation>Exemple : renouvellement de mai</translation>
    </message>
    <message id="resellerTransferReversed">
        <source>resellerTransferReversed</source>
        <translation>Annulé</translation>
    </message>
    <message id="resellerTransferSheetTitle">
        <source>resellerTransferSheetTitle</source>
        <translation>%1 - Transfert de solde</translation>
    </message>
    <message id="resellerUnlimited">
        <source>resellerUnlimited</source>
        <translation>Illimité</translation>
    </message>
    <message id="roleAdminOnlyNotice">
        <source>roleAdminOnlyNotice</source>
        <translation>Seuls les administrateurs peuvent effectuer des modifications ici.</translation>
    </message>
    <message id="roleSendNotAllowedNotice">
        <source>roleSendNotAllowedNotice</source>
        <translation>Votre rôle permet de consulter cette section, mais pas d’envoyer des messages.</translation>
    </message>
    <message id="scheduleChangeButton">
        <source>scheduleChangeButton</source>
        <translation>Modifier</translation>
    </message>
    <message id="scheduleDatePickerHelp">
        <source>scheduleDatePickerHelp</source>
        <translation>Date d'envoi</translation>
    </message>
    <message id="scheduleModeLater">
        <source>scheduleModeLater</source>
        <translation>Programmer pour plus tard</translation>
    </message>
    <message id="scheduleModeLaterHint">
        <source>scheduleModeLaterHint</source>
        <translation>Le message est mis en file d'attente pour une date et une heure précises.</translation>
    </message>
    <message id="scheduleModeNow">
        <source>scheduleModeNow</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message id="scheduleModeNowHint">
        <source>scheduleModeNowHint</source>
        <translation>Le message est mis en file d'attente immédiatement ; l'envoi commence en quelques minutes.</translation>
    </message>
    <message id="scheduleNotSelected">
        <source>scheduleNotSelected</source>
        <translation>Aucune date sélectionnée</translation>
    </message>
    <message id="scheduleQueuedSnack">
        <source>scheduleQueuedSnack</source>
        <translation>%1 message(s) programmé(s)</translation>
    </message>
    <message id="scheduleRequiredError">
        <source>scheduleRequiredError</source>
        <translation>Choisissez d'abord une date pour un envoi programmé.</translation>
    </message>
    <message id="scheduleSectionTitle">
        <source>scheduleSectionTitle</source>
        <translation>Moment de l'envoi</translation>
    </message>
    <message id="scheduleSelectButton">
        <source>scheduleSelectButton</source>
        <translation>Choisir la date</translation>
    </message>
    <message id="scheduleSubmitDefault">
        <source>scheduleSubmitDefault</source>
        <translation>Programmer</translation>
    </message>
    <message id="scheduleSubmitWithCount">
        <source>scheduleSubmitWithCount</source>
        <translation>Programmer pour %1 destinataire(s)</translation>
    </message>
    <message id="scheduleTooSoonError">
        <source>scheduleTooSoonError</source>
        <translation>L'envoi doit être programmé au moins 1 minute à l'avance.</translation>
    </message>
    <message id="scheduledCancelConfirmBody">
        <source>scheduledCancelConfirmBody</source>
        <translation>Cette action est irréversible. Le message sera retiré de la file d'attente et les crédits réservés seront restitués.</translation>
    </message>
    <message id="scheduledCancelConfirmTitle">
        <source>scheduledCancelConfirmTitle</source>
        <translation>Déprogrammer ce message ?</translation>
    </message>
    <message id="scheduledCancelSuccess">
        <source>scheduledCancelSuccess</source>
        <translation>Message programmé annulé</translation>
    </message>
    <message id="scheduledCancelSuccessWithCredits">
        <source>scheduledCancelSuccessWithCredits</source>
        <translation>Message programmé annulé. %1 crédit(s) restitué(s).</translation>
    </message>
    <message id="scheduledCancelTooltip">
        <source>scheduledCancelTooltip</source>
        <translation>Déprogrammer</translation>
    </message>
    <message id="scheduledEditBodyLabel">
        <source>scheduledEditBodyLabel</source>
        <translation>Texte du message</translation>
    </message>
    <message id="scheduledEditRunAtLabel">
        <source>scheduledEditRunAtLabel</source>
        <translation>Heure d'envoi</translation>
    </message>
    <message id="scheduledEditSuccess">
        <source>scheduledEditSuccess</source>
        <translation>Message programmé mis à jour</translation>
    </message>
    <message id="scheduledEditTitle">
        <source>scheduledEditTitle</source>
        <translation>Modifier le message programmé</translation>
    </message>
    <message id="scheduledEmptyHint">
        <source>scheduledEmptyHint</source>
        <translation>Pour programmer des messages, utilisez l'option Programmer pour plus tard de l'écran Envoyer un SMS.</translation>
    </message>
    <message id="scheduledEmptyTitle">
        <source>scheduledEmptyTitle</source>
        <translation>Aucun message programmé pour ce filtre</translation>
    </message>
    <message id="scheduledFilterAll">
        <source>scheduledFilterAll</source>
        <translation>Tous</translation>
    </message>
    <message id="scheduledPartsLabel">
        <source>scheduledPartsLabel</source>
        <translation>%1 segment(s)</translation>
    </message>
    <message id="scheduledRecipientsLabel">
        <source>scheduledRecipientsLabel</source>
        <translation>%1 destinataire(s)</translation>
    </message>
    <message id="scheduledStatCancelled">
        <source>scheduledStatCancelled</source>
        <translation>ANNULÉS</translation>
    </message>
    <message id="scheduledStatFired">
        <source>scheduledStatFired</source>
        <translation>ENVOYÉS</translation>
    </message>
    <message id="scheduledStatPending">
        <source>scheduledStatPending</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message id="scheduledStatusPending">
        <source>scheduledStatusPending</source>
        <translation>En attente</translation>
    </message>
    <message id="sectionMonthlyChartEmpty">
        <source>sectionMonthlyChartEmpty</source>
        <translation>Aucun message envoyé pour l'instant</translation>
    </message>
    <message id="sectionMonthlyChartTitle">
        <source>sectionMonthlyChartTitle</source>
        <translation>12 derniers mois - Volume de messages</translation>
    </message>
    <message id="sectionQuickActionsTitle">
        <source>sectionQuickActionsTitle</source>
        <translation>Actions rapides</translation>
    </message>
    <message id="sectionStatusBreakdownTitle">
        <source>sectionStatusBreakdownTitle</source>
        <translation>Répartition par statut</translation>
    </message>
    <message id="sendSmsAllFailedSnack">
        <source>sendSmsAllFailedSnack</source>
        <translation>Aucun message n'a pu être envoyé</translation>
    </message>
    <message id="sendSmsBalanceWarning">
        <source>sendSmsBalanceWarning</source>
        <translation>Solde insuffisant. Disponible : %1 segment(s), nécessaire : %2 segment(s)</translation>
    </message>
    <message id="sendSmsCharLimit">
        <source>sendSmsCharLimit</source>
        <translation>Limite : %1</translation>
    </message>
    <message id="sendSmsCharUnit">
        <source>sendSmsCharUnit</source>
        <translation>car.</translation>
    </message>
    <message id="sendSmsLegalNoticeAdd">
        <source>sendSmsLegalNoticeAdd</source>
        <translation>Ajouter la mention de désinscription</translation>
    </message>
    <message id="sendSmsLegalNoticeAdded">
        <source>sendSmsLegalNoticeAdded</source>
        <translation>Mention de désinscription ajoutée</translation>
    </message>
    <message id="sendSmsMessageLabel">
        <source>sendSmsMessageLabel</source>
        <translation>Texte du message</translation>
    </message>
    <message id="sendSmsMessagePlaceholder">
        <source>sendSmsMessagePlaceholder</source>
        <translation>Saisissez votre message ici...</translation>
    </message>
    <message id="sendSmsMessageRequired">
        <source>sendSmsMessageRequired</source>
        <translation>Le texte du message ne peut pas être vide</translation>
    </message>
    <message id="sendSmsPartsUnit">
        <source>sendSmsPartsUnit</source>
        <translation>segment(s)</translation>
    </message>
    <message id="sendSmsPickFromContacts">
        <source>sendSmsPickFromContacts</source>
        <translation>Ajouter depuis les contacts</translation>
    </message>
    <message id="sendSmsRecipientsCount">
        <source>sendSmsRecipientsCount</source>
        <translation>Destinataires détectés : %1</translation>
    </message>
    <message id="sendSmsRecipientsHint">
        <source>sendSmsRecipientsHint</source>
        <translation>Un numéro par ligne, ou séparés par une virgule ou un espace</translation>
    </message>
    <message id="sendSmsRecipientsLabel">
        <source>sendSmsRecipientsLabel</source>
        <translation>Destinataires</translation>
    </message>
    <message id="sendSmsRecipientsPlaceholder">
        <source>sendSmsRecipientsPlaceholder</source>
        <translation>5xxxxxxxxx
5xxxxxxxxx, 5xxxxxxxxx</translation>
    </message>
    <message id="sendSmsRecipientsRequired">
        <source>sendSmsRecipientsRequired</source>
        <translation>Ajoutez au moins un destinataire</translation>
    </message>
    <message id="sendSmsSenderDefaultHint">
        <source>sendSmsSenderDefaultHint</source>
        <translation>Laissez vide pour utiliser le nom d'expéditeur par défaut de votre entreprise.</translation>
    </message>
    <message id="sendSmsSenderHint">
        <source>sendSmsSenderHint</source>
        <translation>Nom court approuvé par la BTK (11 caractères max., lettres et chiffres)</translation>
    </message>
    <message id="sendSmsSenderLabel">
        <source>sendSmsSenderLabel</source>
        <translation>Nom d'expéditeur</translation>
    </message>
    <message id="sendSmsSenderPlaceholder">
        <source>sendSmsSenderPlaceholder</source>
        <translation>Exemple : KALVENTO</translation>
    </message>
    <message id="sendSmsSubmitDefault">
        <source>sendSmsSubmitDefault</source>
        <translation>Envoyer</translation>
    </message>
    <message id="sendSmsSubmitWithCount">
        <source>sendSmsSubmitWithCount</source>
        <translation>Envoyer à %1 destinataire(s)</translation>
    </message>
    <message id="sendSmsSubtitle">
        <source>sendSmsSubtitle</source>
        <translation>Solde disponible : %1 segment(s)</translation>
    </message>
    <message id="sendSmsSuccessSnack">
        <source>sendSmsSuccessSnack</source>
        <translation>%1 message(s) mis en file d'attente</translation>
    </message>
    <message id="sendSmsSummaryBalance">
        <source>sendSmsSummaryBalance</source>
        <translation>Solde actuel :</translation>
    </message>
    <message id="sendSmsSummaryParts">
        <source>sendSmsSummaryParts</source>
        <translation>%1 segment(s)</translation>
    </message>
    <message id="sendSmsSummaryTotal">
        <source>sendSmsSummaryTotal</source>
        <translation>Total à déduire :</translation>
    </message>
    <message id="sendSmsTooManyRecipients">
        <source>sendSmsTooManyRecipients</source>
        <translation>Un envoi peut comporter au maximum %1 destinataires. Utilisez la rubrique SMS en masse pour les listes plus longues.</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Votre session a expiré. Pour votre sécurité, veuillez vous reconnecter.</translation>
    </message>
    <message id="sessionExpiresSoon">
        <source>sessionExpiresSoon</source>
        <translation>Pour votre sécurité, votre session expirera dans quelques jours. Vous devrez alors vous reconnecter.</translation>
    </message>
    <message id="settingsAlertAdminOnly">
        <source>settingsAlertAdminOnly</source>
        <translation>Seuls les administrateurs peuvent modifier ces paramètres.</translation>
    </message>
    <message id="settingsAlertEmailsHint">
        <source>settingsAlertEmailsHint</source>
        <translation>Séparées par des virgules (5 adresses max.)</translation>
    </message>
    <message id="settingsAlertEmailsLabel">
        <source>settingsAlertEmailsLabel</source>
        <translation>E-mails de notification</translation>
    </message>
    <message id="settingsAlertSaved">
        <source>settingsAlertSaved</source>
        <translation>Paramètres d'alerte de solde mis à jour</translation>
    </message>
    <message id="settingsAlertTest">
        <source>settingsAlertTest</source>
        <translation>Tester l'alerte</translation>
    </message>
    <message id="settingsAlertTestQueued">
        <source>settingsAlertTestQueued</source>
        <translation>Alerte de test mise en file d'attente</translation>
    </message>
    <message id="settingsAlertThresholdInvalid">
        <source>settingsAlertThresholdInvalid</source>
        <translation>« %1 » n'est pas un nombre entier.</translation>
    </message>
    <message id="settingsAlertThresholdsHint">
        <source>settingsAlertThresholdsHint</source>
        <translation>Séparés par des virgules (1 à 5 valeurs). Exemple : 500, 100</translation>
    </message>
    <message id="settingsAlertThresholdsLabel">
        <source>settingsAlertThresholdsLabel</source>
        <translation>Seuils de solde</translation>
    </message>
    <message id="settingsAlertThresholdsRequired">
        <source>settingsAlertThresholdsRequired</source>
        <translation>Saisissez au moins un seuil</translation>
    </message>
    <message id="settingsKvkkConfirmBody">
        <source>settingsKvkkConfirmBody</source>
        <translation>Le retrait du consentement affectera les services du compte et les rapports.</translation>
    </message>
    <message id="settingsKvkkConfirmTitle">
        <source>settingsKvkkConfirmTitle</source>
        <translation>Envoyer la demande de retrait ?</translation>
    </message>
    <message id="settingsKvkkConfirmYes">
        <source>settingsKvkkConfirmYes</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message id="settingsKvkkConsentAt">
        <source>settingsKvkkConsentAt</source>
        <translation>Date du consentement</translation>
    </message>
    <message id="settingsKvkkConsentNone">
        <source>settingsKvkkConsentNone</source>
        <translation>Aucun consentement enregistré pour l'instant</translation>
    </message>
    <message id="settingsKvkkConsentTitle">
        <source>settingsKvkkConsentTitle</source>
        <translation>Confidentialité / Consentement KVKK accordé</translation>
    </message>
    <message id="settingsKvkkReasonHint">
        <source>settingsKvkkReasonHint</source>
        <translation>Décrivez brièvement le motif (500 caractères max.)</translation>
    </message>
    <message id="settingsKvkkReasonLabel">
        <source>settingsKvkkReasonLabel</source>
        <translation>Motif (facultatif)</translation>
    </message>
    <message id="settingsKvkkRevokeBody">
        <source>settingsKvkkRevokeBody</source>
        <translation>Pour retirer le consentement KVKK / confidentialité que vous avez accordé, remplissez le formulaire ci-dessous. Votre demande sera traitée sous 10 jours ouvrés.</translation>
    </message>
    <message id="settingsKvkkRevokeTitle">
        <source>settingsKvkkRevokeTitle</source>
        <translation>Retirer mon consentement</translation>
    </message>
    <message id="settingsKvkkSent">
        <source>settingsKvkkSent</source>
        <translation>Votre demande a bien été reçue</translation>
    </message>
    <message id="settingsKvkkSubmit">
        <source>settingsKvkkSubmit</source>
        <translation>Envoyer la demande de retrait</translation>
    </message>
    <message id="settingsPasswordConfirm">
        <source>settingsPasswordConfirm</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message id="settingsPasswordCurrent">
        <source>settingsPasswordCurrent</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message id="settingsPasswordHide">
        <source>settingsPasswordHide</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="settingsPasswordIntro">
        <source>settingsPasswordIntro</source>
        <translation>Saisissez votre mot de passe actuel et choisissez un nouveau mot de passe d'au moins 12 caractères.</translation>
    </message>
    <message id="settingsPasswordMin12">
        <source>settingsPasswordMin12</source>
        <translation>Au moins 12 caractères requis</translation>
    </message>
    <message id="settingsPasswordMismatch">
        <source>settingsPasswordMismatch</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="settingsPasswordNew">
        <source>settingsPasswordNew</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="settingsPasswordRequired">
        <source>settingsPasswordRequired</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message id="settingsPasswordSave">
        <source>settingsPasswordSave</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message id="settingsPasswordSaved">
        <source>settingsPasswordSaved</source>
        <translation>Mot de passe mis à jour</translation>
    </message>
    <message id="settingsPasswordShow">
        <source>settingsPasswordShow</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="settingsProfileDefaultOriginator">
        <source>settingsProfileDefaultOriginator</source>
        <translation>Nom d'expéditeur par défaut</translation>
    </message>
    <message id="settingsProfileDefaultOriginatorHint">
        <source>settingsProfileDefaultOriginatorHint</source>
        <translation>Approuvé par la BTK (11 caractères max.)</translation>
    </message>
    <message id="settingsProfileName">
        <source>settingsProfileName</source>
        <translation>Nom complet</translation>
    </message>
    <message id="settingsProfileNameRequired">
        <source>settingsProfileNameRequired</source>
        <translation>Le nom doit comporter au moins 2 caractères</translation>
    </message>
    <message id="settingsProfileSaved">
        <source>settingsProfileSaved</source>
        <translation>Profil mis à jour</translation>
    </message>
    <message id="settingsProfileTenantName">
        <source>settingsProfileTenantName</source>
        <translation>Nom de l'organisation</translation>
    </message>
    <message id="settingsProfileTenantSection">
        <source>settingsProfileTenantSection</source>
        <translation>Paramètres de l'organisation / du compte</translation>
    </message>
    <message id="settingsProfileWebhookUrl">
        <source>settingsProfileWebhookUrl</source>
        <translation>URL du webhook</translation>
    </message>
    <message id="settingsTabBalanceAlert">
        <source>settingsTabBalanceAlert</source>
        <translation>Alerte de solde</translation>
    </message>
    <message id="settingsTabKvkk">
        <source>settingsTabKvkk</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="settingsTabProfile">
        <source>settingsTabProfile</source>
        <translation>Profil</translation>
    </message>
    <message id="signInInterrupted">
        <source>signInInterrupted</source>
        <translation>La connexion n'a pas pu aboutir car la liaison réseau a été interrompue. Veuillez vérifier votre connexion Internet et vous reconnecter.</translation>
    </message>
    <message id="signInStorageFailed">
        <source>signInStorageFailed</source>
        <translation>La connexion n'a pas pu aboutir car les informations de session n'ont pas pu être enregistrées sur cet appareil. Veuillez vérifier les paramètres de sécurité de votre appareil (verrouillage de l'écran, autorisation de stockage) et réessayer.</translation>
    </message>
    <message id="keyringMissingTitle">
        <source>keyringMissingTitle</source>
        <translation>Aucun trousseau sur ce bureau</translation>
    </message>
    <message id="keyringMissingBody">
        <source>keyringMissingBody</source>
        <translation>Kalvento conserve votre session dans le trousseau du bureau (un Secret Service), et ce bureau n'en a aucun. Pour rester connecté d'un démarrage à l'autre, installez-en un, par exemple GNOME Keyring, KeePassXC avec son intégration Secret Service ou KWallet, puis redémarrez Kalvento.</translation>
    </message>
    <message id="keyringRunOnlyOffer">
        <source>keyringRunOnlyOffer</source>
        <translation>Vous pouvez aussi rester connecté jusqu'à ce que vous quittiez Kalvento : votre session est alors gardée en mémoire seulement, jamais écrite nulle part, et vous vous reconnectez au prochain démarrage.</translation>
    </message>
    <message id="keyringRunOnlyAccept">
        <source>keyringRunOnlyAccept</source>
        <translation>Rester connecté jusqu'à la fermeture</translation>
    </message>
    <message id="keyringRunOnlyDecline">
        <source>keyringRunOnlyDecline</source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="keyringRunOnlyNote">
        <source>keyringRunOnlyNote</source>
        <translation>Votre session est gardée en mémoire seulement jusqu'à ce que vous quittiez Kalvento. Vous vous reconnecterez au prochain démarrage.</translation>
    </message>
    <message id="smsDetailCost">
        <source>smsDetailCost</source>
        <translation>Coût</translation>
    </message>
    <message id="smsDetailCreated">
        <source>smsDetailCreated</source>
        <translation>Créé le</translation>
    </message>
    <message id="smsDetailEncoding">
        <source>smsDetailEncoding</source>
        <translation>Encodage</translation>
    </message>
    <message id="smsDetailGateway">
        <source>smsDetailGateway</source>
        <translation>Passerelle</translation>
    </message>
    <message id="smsDetailMasked">
        <source>smsDetailMasked</source>
        <translation>Masqué</translation>
    </message>
    <message id="smsDetailNoRecipients">
        <source>smsDetailNoRecipients</source>
        <translation>Aucun destinataire trouvé</translation>
    </message>
    <message id="smsDetailRecipients">
        <source>smsDetailRecipients</source>
        <translation>%1 destinataire(s)</translation>
    </message>
    <message id="smsRulesDeleteBody">
        <source>smsRulesDeleteBody</source>
        <translation>La règle « %1 » sera supprimée. Cette action est irréversible.</translation>
    </message>
    <message id="smsRulesDeleteSuccess">
        <source>smsRulesDeleteSuccess</source>
        <translation>Règle supprimée.</translation>
    </message>
    <message id="smsRulesDeleteTitle">
        <source>smsRulesDeleteTitle</source>
        <translation>Supprimer la règle ?</translation>
    </message>
    <message id="smsRulesEmpty">
        <source>smsRulesEmpty</source>
        <translation>Aucune règle SMS pour l'instant</translation>
    </message>
    <message id="smsRulesEmptyHint">
        <source>smsRulesEmptyHint</source>
        <translation>Définissez les horaires des médecins en semaine, le week-end et pendant la pause déjeuner.</translation>
    </message>
    <message id="smsRulesFieldEnd">
        <source>smsRulesFieldEnd</source>
        <translation>Fin</translation>
    </message>
    <message id="smsRulesFieldGenderFilter">
        <source>smsRulesFieldGenderFilter</source>
        <translation>Filtre par sexe</translation>
    </message>
    <message id="smsRulesFieldInnerLines">
        <source>smsRulesFieldInnerLines</source>
        <translation>Lignes internes</translation>
    </message>
    <message id="smsRulesFieldLunchActive">
        <source>smsRulesFieldLunchActive</source>
        <translation>Pause déjeuner activée</translation>
    </message>
    <message id="smsRulesFieldName">
        <source>smsRulesFieldName</source>
        <translation>Nom de la règle</translation>
    </message>
    <message id="smsRulesFieldOuterLines">
        <source>smsRulesFieldOuterLines</source>
        <translation>Lignes externes</translation>
    </message>
    <message id="smsRulesFieldStart">
        <source>smsRulesFieldStart</source>
        <translation>Début</translation>
    </message>
    <message id="smsRulesFormEditTitle">
        <source>smsRulesFormEditTitle</source>
        <translation>Modifier la règle</translation>
    </message>
    <message id="smsRulesFormNewTitle">
        <source>smsRulesFormNewTitle</source>
        <translation>Nouvelle règle SMS</translation>
    </message>
    <message id="smsRulesGenderFemale">
        <source>smsRulesGenderFemale</source>
        <translation>Femmes uniquement</translation>
    </message>
    <message id="smsRulesGenderHint">
        <source>smsRulesGenderHint</source>
        <translation>Si « uniquement » est sélectionné, les contacts dont le sexe n'est pas précisé sont exclus.</translation>
    </message>
    <message id="smsRulesGenderMale">
        <source>smsRulesGenderMale</source>
        <translation>Hommes uniquement</translation>
    </message>
    <message id="smsRulesLinesLabel">
        <source>smsRulesLinesLabel</source>
        <translation>Externes : %1 | Internes : %2</translation>
    </message>
    <message id="smsRulesLunchLabel">
        <source>smsRulesLunchLabel</source>
        <translation>Pause déjeuner : %1</translation>
    </message>
    <message id="smsRulesNew">
        <source>smsRulesNew</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message id="smsRulesSaturdayLabel">
        <source>smsRulesSaturdayLabel</source>
        <translation>Samedi : %1</translation>
    </message>
    <message id="smsRulesSectionSaturday">
        <source>smsRulesSectionSaturday</source>
        <translation>Samedi</translation>
    </message>
    <message id="smsRulesSectionSunday">
        <source>smsRulesSectionSunday</source>
        <translation>Dimanche</translation>
    </message>
    <message id="smsRulesSectionWeekday">
        <source>smsRulesSectionWeekday</source>
        <translation>En semaine</translation>
    </message>
    <message id="smsRulesSundayLabel">
        <source>smsRulesSundayLabel</source>
        <translation>Dimanche : %1</translation>
    </message>
    <message id="smsRulesWeekdayLabel">
        <source>smsRulesWeekdayLabel</source>
        <translation>En semaine : %1</translation>
    </message>
    <message id="statusCancelled">
        <source>statusCancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="statusDelivered">
        <source>statusDelivered</source>
        <translation>Délivré</translation>
    </message>
    <message id="statusQueued">
        <source>statusQueued</source>
        <translation>En file d'attente</translation>
    </message>
    <message id="templatesCardActive">
        <source>templatesCardActive</source>
        <translation>ACTIF</translation>
    </message>
    <message id="templatesCardInactive">
        <source>templatesCardInactive</source>
        <translation>INACTIF</translation>
    </message>
    <message id="templatesCharCount">
        <source>templatesCharCount</source>
        <translation>%1 / %2 caractères</translation>
    </message>
    <message id="templatesCreatedSnack">
        <source>templatesCreatedSnack</source>
        <translation>Modèle créé</translation>
    </message>
    <message id="templatesDeleteBody">
        <source>templatesDeleteBody</source>
        <translation>Le modèle « %1 » sera supprimé. Cette action est irréversible.</translation>
    </message>
    <message id="templatesDeleteTitle">
        <source>templatesDeleteTitle</source>
        <translation>Supprimer le modèle ?</translation>
    </message>
    <message id="templatesDeletedSnack">
        <source>templatesDeletedSnack</source>
        <translation>Modèle supprimé</translation>
    </message>
    <message id="templatesDetectedVars">
        <source>templatesDetectedVars</source>
        <translation>Variables détectées :</translation>
    </message>
    <message id="templatesEditTitle">
        <source>templatesEditTitle</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message id="templatesEmpty">
        <source>templatesEmpty</source>
        <translation>Aucun modèle pour l'instant</translation>
    </message>
    <message id="templatesEncodingLabel">
        <source>templatesEncodingLabel</source>
        <translation>Encodage :</translation>
    </message>
    <message id="templatesFieldBody">
        <source>templatesFieldBody</source>
        <translation>Texte du message</translation>
    </message>
    <message id="templatesFieldBodyHint">
        <source>templatesFieldBodyHint</source>
        <translation>Utilisez des doubles accolades pour les variables (exemple : nom, prénom)</translation>
    </message>
    <message id="templatesFieldIsActiveHint">
        <source>templatesFieldIsActiveHint</source>
        <translation>Les modèles inactifs sont masqués dans l'écran Envoyer un SMS</translation>
    </message>
    <message id="templatesFieldName">
        <source>templatesFieldName</source>
        <translation>Nom du modèle</translation>
    </message>
    <message id="templatesNewButton">
        <source>templatesNewButton</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message id="templatesSavedSnack">
        <source>templatesSavedSnack</source>
        <translation>Modèle enregistré</translation>
    </message>
    <message id="templatesSearchHint">
        <source>templatesSearchHint</source>
        <translation>Rechercher un nom ou un texte...</translation>
    </message>
    <message id="templatesSendWith">
        <source>templatesSendWith</source>
        <translation>Envoyer avec ce modèle</translation>
    </message>
    <message id="templatesStatInactive">
        <source>templatesStatInactive</source>
        <translation>Inactifs</translation>
    </message>
    <message id="templatesStatusInactive">
        <source>templatesStatusInactive</source>
        <translation>Inactif</translation>
    </message>
    <message id="twoFactorCodeLabel">
        <source>twoFactorCodeLabel</source>
        <translation>Code de vérification</translation>
    </message>
    <message id="twoFactorInvalidCode">
        <source>twoFactorInvalidCode</source>
        <translation>Le code n'a pas pu être vérifié. Veuillez le contrôler ; s'il a expiré, revenez à la connexion et réessayez.</translation>
    </message>
    <message id="twoFactorPrompt">
        <source>twoFactorPrompt</source>
        <translation>Saisissez le code à 6 chiffres de votre application d'authentification</translation>
    </message>
    <message id="twoFactorRecoveryLabel">
        <source>twoFactorRecoveryLabel</source>
        <translation>Code de récupération</translation>
    </message>
    <message id="twoFactorRecoveryPrompt">
        <source>twoFactorRecoveryPrompt</source>
        <translation>Saisissez l'un des codes de récupération que vous avez enregistrés</translation>
    </message>
    <message id="twoFactorSetupNotice">
        <source>twoFactorSetupNotice</source>
        <translation>La vérification en deux étapes est obligatoire pour votre compte mais n'a pas encore été configurée. Vous pouvez la configurer en quelques minutes sur le panneau web, puis vous reconnecter à l'application.</translation>
    </message>
    <message id="twoFactorSetupOpenWeb">
        <source>twoFactorSetupOpenWeb</source>
        <translation>Configurer sur le panneau web</translation>
    </message>
    <message id="twoFactorSubmit">
        <source>twoFactorSubmit</source>
        <translation>Vérifier</translation>
    </message>
    <message id="twoFactorTitle">
        <source>twoFactorTitle</source>
        <translation>Vérification en deux étapes</translation>
    </message>
    <message id="twoFactorUseRecovery">
        <source>twoFactorUseRecovery</source>
        <translation>Utiliser un code de récupération</translation>
    </message>
    <message id="twoFactorUseTotp">
        <source>twoFactorUseTotp</source>
        <translation>Utiliser le code de votre application d'authentification</translation>
    </message>
    <message id="updateAvailableBody">
        <source>updateAvailableBody</source>
        <translation>Kalvento %1 est disponible. Nous vous recommandons de mettre à jour pour profiter des dernières fonctionnalités et corrections.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>updateAvailableTitle</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="updateCopyLink">
        <source>updateCopyLink</source>
        <translation>Copier l'adresse</translation>
    </message>
    <message id="updateLater">
        <source>updateLater</source>
        <translation>Plus tard</translation>
    </message>
    <message id="updateLinkCopied">
        <source>updateLinkCopied</source>
        <translation>Adresse copiée.</translation>
    </message>
    <message id="updateNow">
        <source>updateNow</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="updateOpenFailed">
        <source>updateOpenFailed</source>
        <translation>Impossible d'ouvrir la page de téléchargement. Vous pouvez coller l'adresse ci-dessous dans votre navigateur pour télécharger la nouvelle version.</translation>
    </message>
    <message id="updateReleaseNotes">
        <source>updateReleaseNotes</source>
        <translation>Nouveautés :</translation>
    </message>
    <message id="waQrConfirmStop">
        <source>waQrConfirmStop</source>
        <translation>La connexion WhatsApp va être interrompue. Confirmer ?</translation>
    </message>
    <message id="waQrConnect">
        <source>waQrConnect</source>
        <translation>Générer le QR</translation>
    </message>
    <message id="waQrConnectedOk">
        <source>waQrConnectedOk</source>
        <translation>Connexion active</translation>
    </message>
    <message id="waQrCurrentStatus">
        <source>waQrCurrentStatus</source>
        <translation>État de la connexion</translation>
    </message>
    <message id="waQrDisconnect">
        <source>waQrDisconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="waQrErrorBadSession">
        <source>waQrErrorBadSession</source>
        <translation>Données de session corrompues. Veuillez scanner à nouveau le code QR.</translation>
    </message>
    <message id="waQrErrorConflict">
        <source>waQrErrorConflict</source>
        <translation>Le même numéro a été ouvert dans WhatsApp Web sur un autre appareil. Fermez l'autre session et reconnectez-vous.</translation>
    </message>
    <message id="waQrErrorConnectionClosed">
        <source>waQrErrorConnectionClosed</source>
        <translation>Connexion temporairement interrompue. Reconnexion automatique en cours.</translation>
    </message>
    <message id="waQrErrorConnectionTimeout">
        <source>waQrErrorConnectionTimeout</source>
        <translation>Délai de connexion dépassé. Le système se reconnecte.</translation>
    </message>
    <message id="waQrErrorForbidden">
        <source>waQrErrorForbidden</source>
        <translation>Accès refusé par votre compte WhatsApp.</translation>
    </message>
    <message id="waQrErrorLoggedOut">
        <source>waQrErrorLoggedOut</source>
        <translation>La session WhatsApp a été fermée depuis votre téléphone ou le compte a été suspendu. Veuillez scanner à nouveau le code QR.</translation>
    </message>
    <message id="waQrErrorMultideviceMismatch">
        <source>waQrErrorMultideviceMismatch</source>
        <translation>Incompatibilité multi-appareils. Veuillez mettre à jour WhatsApp.</translation>
    </message>
    <message id="waQrErrorQrExpired">
        <source>waQrErrorQrExpired</source>
        <translation>Le code QR a expiré. Générez-en un nouveau.</translation>
    </message>
    <message id="waQrErrorRestartRequired">
        <source>waQrErrorRestartRequired</source>
        <translation>La session WhatsApp doit être redémarrée.</translation>
    </message>
    <message id="waQrErrorUnknown">
        <source>waQrErrorUnknown</source>
        <translation>Une erreur de connexion inconnue est survenue.</translation>
    </message>
    <message id="waQrHowto1">
        <source>waQrHowto1</source>
        <translation>Sur votre téléphone, ouvrez WhatsApp &gt; Appareils connectés.</translation>
    </message>
    <message id="waQrHowto2">
        <source>waQrHowto2</source>
        <translation>Appuyez sur Connecter un appareil.</translation>
    </message>
    <message id="waQrHowto3">
        <source>waQrHowto3</source>
        <translation>Scannez le code QR affiché sur cet écran.</translation>
    </message>
    <message id="waQrHowtoTitle">
        <source>waQrHowtoTitle</source>
        <translation>Comment se connecter ?</translation>
    </message>
    <message id="waQrLoading">
        <source>waQrLoading</source>
        <translation>Préparation du code QR...</translation>
    </message>
    <message id="waQrPhone">
        <source>waQrPhone</source>
        <translation>Numéro</translation>
    </message>
    <message id="waQrScanInstructions">
        <source>waQrScanInstructions</source>
        <translation>Scannez le code QR avec WhatsApp sur votre téléphone</translation>
    </message>
    <message id="waQrStatusBanned">
        <source>waQrStatusBanned</source>
        <translation>Banni</translation>
    </message>
    <message id="waQrStatusConnected">
        <source>waQrStatusConnected</source>
        <translation>Connecté</translation>
    </message>
    <message id="waQrStatusDisconnected">
        <source>waQrStatusDisconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="waQrStatusNone">
        <source>waQrStatusNone</source>
        <translation>Non connecté</translation>
    </message>
    <message id="waQrStatusPending">
        <source>waQrStatusPending</source>
        <translation>Préparation</translation>
    </message>
    <message id="waQrStatusQrReady">
        <source>waQrStatusQrReady</source>
        <translation>En attente du scan</translation>
    </message>
    <message id="waQrSubtitle">
        <source>waQrSubtitle</source>
        <translation>Scannez le code QR avec votre téléphone ; les messages seront envoyés depuis votre compte personnel.</translation>
    </message>
    <message id="waQrTitle">
        <source>waQrTitle</source>
        <translation>Association par code QR WhatsApp</translation>
    </message>
    <message id="weekdayFri">
        <source>weekdayFri</source>
        <translation>Ven</translation>
    </message>
    <message id="weekdayMon">
        <source>weekdayMon</source>
        <translation>Lun</translation>
    </message>
    <message id="weekdaySat">
        <source>weekdaySat</source>
        <translation>Sam</translation>
    </message>
    <message id="weekdaySun">
        <source>weekdaySun</source>
        <translation>Dim</translation>
    </message>
    <message id="weekdayThu">
        <source>weekdayThu</source>
        <translation>Jeu</translation>
    </message>
    <message id="weekdayTue">
        <source>weekdayTue</source>
        <translation>Mar</translation>
    </message>
    <message id="weekdayWed">
        <source>weekdayWed</source>
        <translation>Mer</translation>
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
        <translation>Heure d'envoi</translation>
    </message>
    <message id="timePickerHour">
        <source>timePickerHour</source>
        <translation>Heure</translation>
    </message>
    <message id="timePickerMinute">
        <source>timePickerMinute</source>
        <translation>Minute</translation>
    </message>
    <message id="bulkCancelButton">
        <source>bulkCancelButton</source>
        <translation>Arrêter la campagne</translation>
    </message>
    <message id="bulkCancelConfirmYes">
        <source>bulkCancelConfirmYes</source>
        <translation>Arrêter la campagne</translation>
    </message>
    <message id="bulkDetailStatusLabel">
        <source>bulkDetailStatusLabel</source>
        <translation>Statut</translation>
    </message>
    <message id="bulkFormBodyLabel">
        <source>bulkFormBodyLabel</source>
        <translation>Texte du message</translation>
    </message>
    <message id="bulkFormNameLabel">
        <source>bulkFormNameLabel</source>
        <translation>Nom de la campagne</translation>
    </message>
    <message id="bulkFormOriginatorLabel">
        <source>bulkFormOriginatorLabel</source>
        <translation>Nom d'expéditeur</translation>
    </message>
    <message id="bulkListLoadMore">
        <source>bulkListLoadMore</source>
        <translation>Charger plus</translation>
    </message>
    <message id="bulkStatusCancelled">
        <source>bulkStatusCancelled</source>
        <translation>Annulée</translation>
    </message>
    <message id="bulkStatusFailed">
        <source>bulkStatusFailed</source>
        <translation>Échouée</translation>
    </message>
    <message id="bulkStatusQueued">
        <source>bulkStatusQueued</source>
        <translation>En file d'attente</translation>
    </message>
    <message id="bulkTabNew">
        <source>bulkTabNew</source>
        <translation>Nouvelle campagne</translation>
    </message>
    <message id="smsDetailDeliveredAt">
        <source>smsDetailDeliveredAt</source>
        <translation>Délivré le</translation>
    </message>
    <message id="smsDetailPartsUnit">
        <source>smsDetailPartsUnit</source>
        <translation>segment(s)</translation>
    </message>
    <message id="smsDetailSentAt">
        <source>smsDetailSentAt</source>
        <translation>Envoyé le</translation>
    </message>
    <message id="scheduledCancelConfirmYes">
        <source>scheduledCancelConfirmYes</source>
        <translation>Déprogrammer</translation>
    </message>
    <message id="scheduledStatusCancelled">
        <source>scheduledStatusCancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="scheduledStatusFired">
        <source>scheduledStatusFired</source>
        <translation>Envoyé</translation>
    </message>
    <message id="templatesCreateButton">
        <source>templatesCreateButton</source>
        <translation>Créer</translation>
    </message>
    <message id="templatesFieldIsActive">
        <source>templatesFieldIsActive</source>
        <translation>Modèle actif</translation>
    </message>
    <message id="templatesNewTitle">
        <source>templatesNewTitle</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message id="templatesPartsCount">
        <source>templatesPartsCount</source>
        <translation>%1 segment(s)</translation>
    </message>
    <message id="templatesStatActive">
        <source>templatesStatActive</source>
        <translation>Actifs</translation>
    </message>
    <message id="templatesStatTotal">
        <source>templatesStatTotal</source>
        <translation>Total</translation>
    </message>
    <message id="templatesStatusActive">
        <source>templatesStatusActive</source>
        <translation>Actif</translation>
    </message>
    <message id="channelsBodyLabel">
        <source>channelsBodyLabel</source>
        <translation>Texte du message</translation>
    </message>
    <message id="channelsSendButton">
        <source>channelsSendButton</source>
        <translation>Envoyer</translation>
    </message>
    <message id="channelsSettingsSave">
        <source>channelsSettingsSave</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="cardBalanceTitle">
        <source>cardBalanceTitle</source>
        <translation>Solde disponible</translation>
    </message>
    <message id="cardFailedCountHint">
        <source>cardFailedCountHint</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="cardFailedCountUnit">
        <source>cardFailedCountUnit</source>
        <translation>messages</translation>
    </message>
    <message id="reportsStatusExpired">
        <source>reportsStatusExpired</source>
        <translation>Expirés</translation>
    </message>
    <message id="reportsStatusFailed">
        <source>reportsStatusFailed</source>
        <translation>Échoués</translation>
    </message>
    <message id="reportsStatusSending">
        <source>reportsStatusSending</source>
        <translation>En cours d'envoi</translation>
    </message>
    <message id="reportsStatusSent">
        <source>reportsStatusSent</source>
        <translation>Envoyés</translation>
    </message>
    <message id="balanceFilterAll">
        <source>balanceFilterAll</source>
        <translation>Tous</translation>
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
        <translation>ANNULÉ</translation>
    </message>
    <message id="resellerActionCreate">
        <source>resellerActionCreate</source>
        <translation>Créer</translation>
    </message>
    <message id="resellerChildBalanceLabel">
        <source>resellerChildBalanceLabel</source>
        <translation>Solde</translation>
    </message>
    <message id="settingsAlertSave">
        <source>settingsAlertSave</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message id="settingsProfileEmail">
        <source>settingsProfileEmail</source>
        <translation>E-mail</translation>
    </message>
    <message id="settingsProfileSave">
        <source>settingsProfileSave</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message id="settingsTabPassword">
        <source>settingsTabPassword</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="auditActionContactDeleted">
        <source>auditActionContactDeleted</source>
        <translation>Contact supprimé</translation>
    </message>
    <message id="auditActionScheduledMessageCancelled">
        <source>auditActionScheduledMessageCancelled</source>
        <translation>Message programmé annulé</translation>
    </message>
    <message id="auditActionTemplateDeleted">
        <source>auditActionTemplateDeleted</source>
        <translation>Modèle supprimé</translation>
    </message>
    <message id="auditFilterClear">
        <source>auditFilterClear</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message id="commonBack">
        <source>commonBack</source>
        <translation>Retour</translation>
    </message>
    <message id="commonFieldTooLong">
        <source>commonFieldTooLong</source>
        <translation>%1 caractères au maximum.</translation>
    </message>
    <message id="commonFieldNamed">
        <source>commonFieldNamed</source>
        <translation>%1 : %2</translation>
    </message>
    <message id="commonMenu">
        <source>commonMenu</source>
        <translation>Menu</translation>
    </message>
    <message id="appearanceMenu">
        <source>appearanceMenu</source>
        <translation>Apparence</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <translation>Comme le système</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <translation>Clair</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <translation>Sombre</translation>
    </message>
    <message id="sendSmsBalanceUnavailable">
        <source>sendSmsBalanceUnavailable</source>
        <translation>Votre solde n'a pas pu être chargé : le coût ne peut pas être vérifié.</translation>
    </message>
    <message id="sendSmsInvalidRecipients">
        <source>sendSmsInvalidRecipients</source>
        <translation>Entrées qui ne sont pas des numéros valides (10 à 15 chiffres, + facultatif) : %1 — %2</translation>
    </message>
    <message id="sendSmsConfirmLargeTitle">
        <source>sendSmsConfirmLargeTitle</source>
        <translation>Envoyer ce message ?</translation>
    </message>
    <message id="sendSmsConfirmLargeBody">
        <source>sendSmsConfirmLargeBody</source>
        <translation>Destinataires : %1
Parties par message : %2
Crédits utilisés : %3</translation>
    </message>
    <message id="sendSmsConfirmLargeAccept">
        <source>sendSmsConfirmLargeAccept</source>
        <translation>Envoyer</translation>
    </message>
    <message id="bulkSummaryReading">
        <source>bulkSummaryReading</source>
        <translation>Lecture du fichier…</translation>
    </message>
    <message id="bulkSummaryCountAfterUpload">
        <source>bulkSummaryCountAfterUpload</source>
        <translation>Le nombre de destinataires est calculé lors de l’envoi du fichier.</translation>
    </message>
    <message id="bulkSummaryUnreadable">
        <source>bulkSummaryUnreadable</source>
        <translation>Le fichier n’a pas pu être lu ici (%1). Le service le vérifie lors de l’envoi.</translation>
    </message>
    <message id="bulkSummaryDuplicates">
        <source>bulkSummaryDuplicates</source>
        <translation>Doublons retirés : %1 (%2)</translation>
    </message>
    <message id="bulkSummaryInvalid">
        <source>bulkSummaryInvalid</source>
        <translation>Entrées non valides retirées : %1 (%2)</translation>
    </message>
    <message id="bulkSummaryCredits">
        <source>bulkSummaryCredits</source>
        <translation>Crédits nécessaires : %3 (%1 partie(s) par message × %2 destinataire(s))</translation>
    </message>
    <message id="placeholdersUnfilledTitle">
        <source>placeholdersUnfilledTitle</source>
        <translation>Variables non remplies</translation>
    </message>
    <message id="placeholdersUnfilledBody">
        <source>placeholdersUnfilledBody</source>
        <translation>Le texte contient encore %1. Rien ne les remplace : les destinataires les liront tels quels.</translation>
    </message>
    <message id="placeholdersSendAnyway">
        <source>placeholdersSendAnyway</source>
        <translation>Envoyer quand même</translation>
    </message>
    <message id="placeholdersEditText">
        <source>placeholdersEditText</source>
        <translation>Modifier le texte</translation>
    </message>
    <message id="commonReload">
        <source>commonReload</source>
        <translation>Actualiser</translation>
    </message>
    <message id="sectionSwitcherTitle">
        <source>sectionSwitcherTitle</source>
        <translation>Aller à la section</translation>
    </message>
    <message id="sectionSwitcherPlaceholder">
        <source>sectionSwitcherPlaceholder</source>
        <translation>Tapez pour filtrer, Entrée pour ouvrir</translation>
    </message>
    <message id="shortcutsTitle">
        <source>shortcutsTitle</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="shortcutSwitchSection">
        <source>shortcutSwitchSection</source>
        <translation>Aller à une section</translation>
    </message>
    <message id="shortcutSend">
        <source>shortcutSend</source>
        <translation>Envoyer ou enregistrer le formulaire</translation>
    </message>
    <message id="shortcutSearch">
        <source>shortcutSearch</source>
        <translation>Rechercher dans cette section</translation>
    </message>
    <message id="shortcutReload">
        <source>shortcutReload</source>
        <translation>Actualiser cette section</translation>
    </message>
    <message id="shortcutClose">
        <source>shortcutClose</source>
        <translation>Fermer la boîte de dialogue, le panneau ou le menu</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <translation>Revenir d’une page ouverte</translation>
    </message>
    <message id="shortcutNextField">
        <source>shortcutNextField</source>
        <translation>Champ suivant ou précédent</translation>
    </message>
    <message id="shortcutHelp">
        <source>shortcutHelp</source>
        <translation>Afficher ces raccourcis</translation>
    </message>
    <message id="activityOpen">
        <source>activityOpen</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="activityStopped">
        <source>activityStopped</source>
        <translation>N’est plus suivi</translation>
    </message>
    <message id="activityOpenCampaign">
        <source>activityOpenCampaign</source>
        <translation>Ouvrir la campagne</translation>
    </message>
    <message id="activityCampaignUnnamed">
        <source>activityCampaignUnnamed</source>
        <translation>Campagne n° %1</translation>
    </message>
    <message id="activityWaiting">
        <source>activityWaiting</source>
        <translation>En attente</translation>
    </message>
    <message id="activityCampaignCounts">
        <source>activityCampaignCounts</source>
        <translation>%1 sur %2 envoyés, %3 en échec</translation>
    </message>
    <message id="activityCampaignEnded">
        <source>activityCampaignEnded</source>
        <translation>%1 : %2 – %3 sur %4 envoyés, %5 en échec.</translation>
    </message>
    <message id="activityPaymentTitle">
        <source>activityPaymentTitle</source>
        <translation>Paiement : %1</translation>
    </message>
    <message id="activityOpenPayments">
        <source>activityOpenPayments</source>
        <translation>Historique des paiements</translation>
    </message>
    <message id="activityPaymentNoAnswer">
        <source>activityPaymentNoAnswer</source>
        <translation>Pas encore de résultat – voir l’historique des paiements.</translation>
    </message>
    <message id="activityPaymentNotPaidTitle">
        <source>activityPaymentNotPaidTitle</source>
        <translation>Paiement non abouti</translation>
    </message>
    <message id="activityExporting">
        <source>activityExporting</source>
        <translation>Export en cours…</translation>
    </message>
    <message id="activityExportRows">
        <source>activityExportRows</source>
        <translation>Lignes écrites : %1</translation>
    </message>
    <message id="activityOpenFolder">
        <source>activityOpenFolder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="activityExportSaved">
        <source>activityExportSaved</source>
        <translation>Export enregistré</translation>
    </message>
    <message id="activityExportSavedBody">
        <source>activityExportSavedBody</source>
        <translation>%1 a été enregistré (lignes : %2).</translation>
    </message>
    <message id="activityExportFailed">
        <source>activityExportFailed</source>
        <translation>Échec de l'export</translation>
    </message>
    <message id="activityExportMessagesTitle">
        <source>activityExportMessagesTitle</source>
        <translation>Export de l'historique des messages</translation>
    </message>
    <message id="activityExportReportTitle">
        <source>activityExportReportTitle</source>
        <translation>Export du rapport</translation>
    </message>
    <message id="activityExportAuditTitle">
        <source>activityExportAuditTitle</source>
        <translation>Export du journal d'audit</translation>
    </message>
    <message id="activityUploaded">
        <source>activityUploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message id="activityUploadFailed">
        <source>activityUploadFailed</source>
        <translation>Échec de l'envoi</translation>
    </message>
    <message id="activityUploadFailedBody">
        <source>activityUploadFailedBody</source>
        <translation>La campagne %1 n'a pas été créée : %2</translation>
    </message>
    <message id="activitiesStillRunning" numerus="yes">
        <source>activitiesStillRunning</source>
        <translation>
            <numerusform>%n activité est encore en cours.</numerusform>
            <numerusform>%n activités sont encore en cours.</numerusform>
        </translation>
    </message>
    <message id="activityPanelTitle">
        <source>activityPanelTitle</source>
        <translation>Activités</translation>
    </message>
    <message id="activityButtonRunning" numerus="yes">
        <source>activityButtonRunning</source>
        <translation>
            <numerusform>Activités : %n en cours</numerusform>
            <numerusform>Activités : %n en cours</numerusform>
        </translation>
    </message>
    <message id="activityPanelEmpty">
        <source>activityPanelEmpty</source>
        <translation>Aucune activité dans cette session.</translation>
    </message>
    <message id="activityCancel">
        <source>activityCancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="activityStartedAt">
        <source>activityStartedAt</source>
        <translation>Démarré : %1</translation>
    </message>
    <message id="activityFinishedAt">
        <source>activityFinishedAt</source>
        <translation>Terminé : %1</translation>
    </message>
    <message id="shortcutActivities">
        <source>shortcutActivities</source>
        <translation>Afficher ou masquer les activités</translation>
    </message>
    <message id="quitConfirmTitle">
        <source>quitConfirmTitle</source>
        <translation>Quitter Kalvento ?</translation>
    </message>
    <message id="quitConfirmYes">
        <source>quitConfirmYes</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
