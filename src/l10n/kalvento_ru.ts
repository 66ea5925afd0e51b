<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="accountPendingApproval">
        <source>accountPendingApproval</source>
        <translation>Ваша учётная запись ещё ожидает подтверждения администратора. Мы сообщим вам по электронной почте, когда она будет подтверждена.</translation>
    </message>
    <message id="accountSuspended">
        <source>accountSuspended</source>
        <translation>Ваша учётная запись сейчас недоступна. За подробностями обратитесь в нашу службу поддержки.</translation>
    </message>
    <message id="actionAddContact">
        <source>actionAddContact</source>
        <translation>Добавить контакт</translation>
    </message>
    <message id="actionSendSms">
        <source>actionSendSms</source>
        <translation>Новое SMS</translation>
    </message>
    <message id="actionViewReports">
        <source>actionViewReports</source>
        <translation>Смотреть отчёты</translation>
    </message>
    <message id="apiErrorConnection">
        <source>apiErrorConnection</source>
        <translation>Не удалось связаться с сервером. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="apiErrorForbidden">
        <source>apiErrorForbidden</source>
        <translation>У вас нет прав на это действие.</translation>
    </message>
    <message id="apiErrorMaintenance">
        <source>apiErrorMaintenance</source>
        <translation>В системе идут кратковременные технические работы. Повторите попытку через несколько минут.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>apiErrorNotFound</source>
        <translation>Запись не найдена. Возможно, она была удалена или перемещена.</translation>
    </message>
    <message id="apiErrorSendInterrupted">
        <source>apiErrorSendInterrupted</source>
        <translation>Соединение прервалось после отправки запроса. Возможно, он уже выполнен: проверьте историю, прежде чем повторить попытку.</translation>
    </message>
    <message id="apiErrorServer">
        <source>apiErrorServer</source>
        <translation>Произошла непредвиденная ошибка. Повторите попытку чуть позже; если проблема сохранится, обратитесь в нашу службу поддержки.</translation>
    </message>
    <message id="apiErrorSupportRef">
        <source>apiErrorSupportRef</source>
        <translation>Код для поддержки: %1</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>apiErrorTimeout</source>
        <translation>Сервер не ответил вовремя. Повторите попытку чуть позже.</translation>
    </message>
    <message id="apiErrorTooManyRequests">
        <source>apiErrorTooManyRequests</source>
        <translation>Слишком много запросов за короткое время. Подождите немного и повторите попытку.</translation>
    </message>
    <message id="apiErrorTooManyRequestsWait">
        <source>apiErrorTooManyRequestsWait</source>
        <translation>Слишком много запросов за короткое время. Повторите попытку через %1 сек.</translation>
    </message>
    <message id="apiErrorUnexpected">
        <source>apiErrorUnexpected</source>
        <translation>Получен непредвиденный ответ. Повторите попытку.</translation>
    </message>
    <message id="apiErrorValidation">
        <source>apiErrorValidation</source>
        <translation>Проверьте поля формы.</translation>
    </message>
    <message id="appTagline">
        <source>appTagline</source>
        <translation>Платформа массовых SMS-рассылок</translation>
    </message>
    <message id="auditAction2faDisabled">
        <source>auditAction2faDisabled</source>
        <translation>Двухэтапная проверка отключена</translation>
    </message>
    <message id="auditAction2faEnabled">
        <source>auditAction2faEnabled</source>
        <translation>Двухэтапная проверка включена</translation>
    </message>
    <message id="auditActionContactCreated">
        <source>auditActionContactCreated</source>
        <translation>Контакт создан</translation>
    </message>
    <message id="auditActionContactUpdated">
        <source>auditActionContactUpdated</source>
        <translation>Контакт изменён</translation>
    </message>
    <message id="auditActionKvkkConsent">
        <source>auditActionKvkkConsent</source>
        <translation>Дано согласие KVKK</translation>
    </message>
    <message id="auditActionKvkkRevoked">
        <source>auditActionKvkkRevoked</source>
        <translation>Согласие KVKK отозвано</translation>
    </message>
    <message id="auditActionLogin">
        <source>auditActionLogin</source>
        <translation>Вход выполнен</translation>
    </message>
    <message id="auditActionLogout">
        <source>auditActionLogout</source>
        <translation>Выход выполнен</translation>
    </message>
    <message id="auditActionExportDownloaded">
        <source>auditActionExportDownloaded</source>
        <translation>Экспорт скачан</translation>
    </message>
    <message id="auditActionScheduledCancelled">
        <source>auditActionScheduledCancelled</source>
        <translation>Запланированное сообщение отменено</translation>
    </message>
    <message id="auditActionSmsCancelled">
        <source>auditActionSmsCancelled</source>
        <translation>SMS отменено</translation>
    </message>
    <message id="auditActionSmsSent">
        <source>auditActionSmsSent</source>
        <translation>SMS отправлено</translation>
    </message>
    <message id="auditActionTemplateCreated">
        <source>auditActionTemplateCreated</source>
        <translation>Шаблон создан</translation>
    </message>
    <message id="auditActionTemplateUpdated">
        <source>auditActionTemplateUpdated</source>
        <translation>Шаблон изменён</translation>
    </message>
    <message id="auditActionTenantSwitcherActingAs">
        <source>auditActionTenantSwitcherActingAs</source>
        <translation>Действия от имени другого аккаунта</translation>
    </message>
    <message id="auditActionTokenCreated">
        <source>auditActionTokenCreated</source>
        <translation>API-токен создан</translation>
    </message>
    <message id="auditActionTokenRevoked">
        <source>auditActionTokenRevoked</source>
        <translation>API-токен отозван</translation>
    </message>
    <message id="auditActionUserInvited">
        <source>auditActionUserInvited</source>
        <translation>Пользователь приглашён</translation>
    </message>
    <message id="auditActionUserRemoved">
        <source>auditActionUserRemoved</source>
        <translation>Пользователь удалён</translation>
    </message>
    <message id="auditActionWebhookUpdated">
        <source>auditActionWebhookUpdated</source>
        <translation>Настройки вебхука изменены</translation>
    </message>
    <message id="auditDetailDate">
        <source>auditDetailDate</source>
        <translation>Дата</translation>
    </message>
    <message id="auditDetailEntityId">
        <source>auditDetailEntityId</source>
        <translation>ID записи</translation>
    </message>
    <message id="auditDetailEntityType">
        <source>auditDetailEntityType</source>
        <translation>Тип записи</translation>
    </message>
    <message id="auditDetailIp">
        <source>auditDetailIp</source>
        <translation>IP-адрес</translation>
    </message>
    <message id="auditDetailPayload">
        <source>auditDetailPayload</source>
        <translation>Данные (JSON)</translation>
    </message>
    <message id="auditDetailUser">
        <source>auditDetailUser</source>
        <translation>Пользователь</translation>
    </message>
    <message id="auditEmpty">
        <source>auditEmpty</source>
        <translation>Записей аудита пока нет</translation>
    </message>
    <message id="auditExportDone">
        <source>auditExportDone</source>
        <translation>Экспортировано событий: %1</translation>
    </message>
    <message id="auditExportEvent">
        <source>auditExportEvent</source>
        <translation>Событие</translation>
    </message>
    <message id="auditExportEventType">
        <source>auditExportEventType</source>
        <translation>Тип события</translation>
    </message>
    <message id="auditExportProgress">
        <source>auditExportProgress</source>
        <translation>Экспорт… %1 из %2 событий</translation>
    </message>
    <message id="auditFilterAction">
        <source>auditFilterAction</source>
        <translation>Событие</translation>
    </message>
    <message id="auditFilterAllActions">
        <source>auditFilterAllActions</source>
        <translation>Все события</translation>
    </message>
    <message id="auditFilterAnyDate">
        <source>auditFilterAnyDate</source>
        <translation>не задано</translation>
    </message>
    <message id="auditFilterFrom">
        <source>auditFilterFrom</source>
        <translation>С</translation>
    </message>
    <message id="auditFilterTo">
        <source>auditFilterTo</source>
        <translation>По</translation>
    </message>
    <message id="auditKvkkBanner">
        <source>auditKvkkBanner</source>
        <translation>GDPR/KVKK: IP-адреса и конфиденциальные поля частично скрыты. У вас нет права на полный просмотр.</translation>
    </message>
    <message id="auditTotalEvents">
        <source>auditTotalEvents</source>
        <translation>Всего событий: %1</translation>
    </message>
    <message id="auditUserSystem">
        <source>auditUserSystem</source>
        <translation>Система</translation>
    </message>
    <message id="authBackToLogin">
        <source>authBackToLogin</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message id="authWaitSeconds">
        <source>authWaitSeconds</source>
        <translation>Подождите (%1 сек)</translation>
    </message>
    <message id="balanceCardAvailableHint">
        <source>balanceCardAvailableHint</source>
        <translation>Текущий - Резерв</translation>
    </message>
    <message id="balanceCardAvailableTitle">
        <source>balanceCardAvailableTitle</source>
        <translation>Доступно</translation>
    </message>
    <message id="balanceCardCurrentTitle">
        <source>balanceCardCurrentTitle</source>
        <translation>Текущий баланс</translation>
    </message>
    <message id="balanceCardLifetimeHint">
        <source>balanceCardLifetimeHint</source>
        <translation>Все пополнения + возвраты</translation>
    </message>
    <message id="balanceCardLifetimeTitle">
        <source>balanceCardLifetimeTitle</source>
        <translation>Всего пополнено</translation>
    </message>
    <message id="balanceCardReservedHint">
        <source>balanceCardReservedHint</source>
        <translation>Ожидающие отправки</translation>
    </message>
    <message id="balanceCardReservedTitle">
        <source>balanceCardReservedTitle</source>
        <translation>Зарезервировано</translation>
    </message>
    <message id="balanceHistoryEmpty">
        <source>balanceHistoryEmpty</source>
        <translation>Операций по балансу пока нет</translation>
    </message>
    <message id="balanceHistoryLoadMore">
        <source>balanceHistoryLoadMore</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message id="balanceHistoryTitle">
        <source>balanceHistoryTitle</source>
        <translation>История операций</translation>
    </message>
    <message id="balanceReasonAdjustment">
        <source>balanceReasonAdjustment</source>
        <translation>Корректировка</translation>
    </message>
    <message id="balanceReasonExpiry">
        <source>balanceReasonExpiry</source>
        <translation>Истечение срока</translation>
    </message>
    <message id="balanceReasonRefund">
        <source>balanceReasonRefund</source>
        <translation>Возврат</translation>
    </message>
    <message id="balanceReasonRelease">
        <source>balanceReasonRelease</source>
        <translation>Снятие резерва</translation>
    </message>
    <message id="balanceReasonReserve">
        <source>balanceReasonReserve</source>
        <translation>Резервирование</translation>
    </message>
    <message id="balanceReasonSend">
        <source>balanceReasonSend</source>
        <translation>Отправка</translation>
    </message>
    <message id="balanceReasonTopup">
        <source>balanceReasonTopup</source>
        <translation>Пополнение</translation>
    </message>
    <message id="balanceRowBalanceAfter">
        <source>balanceRowBalanceAfter</source>
        <translation>Новый баланс</translation>
    </message>
    <message id="birthdaysActiveHelp">
        <source>birthdaysActiveHelp</source>
        <translation>Система проверяет эту настройку каждое утро; если она неактивна, SMS не отправляются.</translation>
    </message>
    <message id="birthdaysActiveSwitch">
        <source>birthdaysActiveSwitch</source>
        <translation>Включено</translation>
    </message>
    <message id="birthdaysCustomBody">
        <source>birthdaysCustomBody</source>
        <translation>Свой текст</translation>
    </message>
    <message id="birthdaysCustomBodyHint">
        <source>birthdaysCustomBodyHint</source>
        <translation>С днём рождения! (Пример текста)</translation>
    </message>
    <message id="birthdaysEditSettings">
        <source>birthdaysEditSettings</source>
        <translation>Изменить настройки</translation>
    </message>
    <message id="birthdaysFormTitle">
        <source>birthdaysFormTitle</source>
        <translation>Поздравление с днём рождения</translation>
    </message>
    <message id="birthdaysInactive">
        <source>birthdaysInactive</source>
        <translation>Неактивно</translation>
    </message>
    <message id="birthdaysLastRun">
        <source>birthdaysLastRun</source>
        <translation>Последний запуск</translation>
    </message>
    <message id="birthdaysNoSender">
        <source>birthdaysNoSender</source>
        <translation>Отправитель по умолчанию</translation>
    </message>
    <message id="birthdaysNoSetting">
        <source>birthdaysNoSetting</source>
        <translation>Настроек пока нет. Нажмите кнопку ниже, чтобы начать.</translation>
    </message>
    <message id="birthdaysNoTemplate">
        <source>birthdaysNoTemplate</source>
        <translation>Без шаблона</translation>
    </message>
    <message id="birthdaysPickTime">
        <source>birthdaysPickTime</source>
        <translation>Выбрать</translation>
    </message>
    <message id="birthdaysSendTime">
        <source>birthdaysSendTime</source>
        <translation>Время отправки</translation>
    </message>
    <message id="birthdaysSender">
        <source>birthdaysSender</source>
        <translation>Имя отправителя</translation>
    </message>
    <message id="birthdaysSettingTitle">
        <source>birthdaysSettingTitle</source>
        <translation>Текущая настройка</translation>
    </message>
    <message id="birthdaysStatus">
        <source>birthdaysStatus</source>
        <translation>Статус</translation>
    </message>
    <message id="birthdaysTemplate">
        <source>birthdaysTemplate</source>
        <translation>Шаблон</translation>
    </message>
    <message id="birthdaysTimeHelp">
        <source>birthdaysTimeHelp</source>
        <translation>Допустимый интервал: 07:00 - 12:00.</translation>
    </message>
    <message id="birthdaysTimeRangeError">
        <source>birthdaysTimeRangeError</source>
        <translation>Время должно быть в интервале с 07:00 до 12:00.</translation>
    </message>
    <message id="birthdaysTodayEmpty">
        <source>birthdaysTodayEmpty</source>
        <translation>Сегодня нет дней рождения у контактов.</translation>
    </message>
    <message id="birthdaysTodayTitle">
        <source>birthdaysTodayTitle</source>
        <translation>Дни рождения сегодня (%1)</translation>
    </message>
    <message id="birthdaysUpcomingEmpty">
        <source>birthdaysUpcomingEmpty</source>
        <translation>В ближайшие 30 дней дней рождения нет.</translation>
    </message>
    <message id="birthdaysUpcomingTitle">
        <source>birthdaysUpcomingTitle</source>
        <translation>Ближайшие 30 дней</translation>
    </message>
    <message id="birthdaysXorExclusive">
        <source>birthdaysXorExclusive</source>
        <translation>Нельзя указать одновременно шаблон и свой текст.</translation>
    </message>
    <message id="birthdaysXorHelp">
        <source>birthdaysXorHelp</source>
        <translation>Выберите ЛИБО шаблон, ЛИБО свой текст.</translation>
    </message>
    <message id="birthdaysXorRequired">
        <source>birthdaysXorRequired</source>
        <translation>Укажите шаблон или свой текст.</translation>
    </message>
    <message id="bulkCancelConfirmBody">
        <source>bulkCancelConfirmBody</source>
        <translation>Сообщения, ожидающие в очереди, не будут отправлены. Зарезервированный баланс будет возвращён.</translation>
    </message>
    <message id="bulkCancelConfirmTitle">
        <source>bulkCancelConfirmTitle</source>
        <translation>Остановить эту рассылку?</translation>
    </message>
    <message id="bulkCancelSuccess">
        <source>bulkCancelSuccess</source>
        <translation>Рассылка отменена.</translation>
    </message>
    <message id="bulkCharCount">
        <source>bulkCharCount</source>
        <translation>Символов: %1 - частей: %2 (%3)</translation>
    </message>
    <message id="bulkCreateError">
        <source>bulkCreateError</source>
        <translation>Не удалось создать рассылку.</translation>
    </message>
    <message id="bulkCreated">
        <source>bulkCreated</source>
        <translation>Рассылка создана. Следите за ходом на вкладке «Подробности».</translation>
    </message>
    <message id="bulkDetailBodyLabel">
        <source>bulkDetailBodyLabel</source>
        <translation>Сообщение</translation>
    </message>
    <message id="bulkDetailEmpty">
        <source>bulkDetailEmpty</source>
        <translation>Выберите рассылку на вкладке «Рассылки».</translation>
    </message>
    <message id="bulkDetailErrorLabel">
        <source>bulkDetailErrorLabel</source>
        <translation>Ошибка</translation>
    </message>
    <message id="bulkDetailFailedLabel">
        <source>bulkDetailFailedLabel</source>
        <translation>Не отправлено</translation>
    </message>
    <message id="bulkDetailFinishedAt">
        <source>bulkDetailFinishedAt</source>
        <translation>Завершена</translation>
    </message>
    <message id="bulkDetailOriginatorLabel">
        <source>bulkDetailOriginatorLabel</source>
        <translation>Отправитель</translation>
    </message>
    <message id="bulkDetailPollingHint">
        <source>bulkDetailPollingHint</source>
        <translation>Активные рассылки обновляются каждые 3 секунды.</translation>
    </message>
    <message id="bulkDetailProgressLabel">
        <source>bulkDetailProgressLabel</source>
        <translation>Ход выполнения</translation>
    </message>
    <message id="bulkDetailRecipientsLabel">
        <source>bulkDetailRecipientsLabel</source>
        <translation>Всего получателей</translation>
    </message>
    <message id="bulkDetailScheduledAt">
        <source>bulkDetailScheduledAt</source>
        <translation>Запланирована на</translation>
    </message>
    <message id="bulkDetailSentLabel">
        <source>bulkDetailSentLabel</source>
        <translation>Отправлено</translation>
    </message>
    <message id="bulkDetailStartedAt">
        <source>bulkDetailStartedAt</source>
        <translation>Начата</translation>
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
        <translation>Текст сообщения не может быть пустым.</translation>
    </message>
    <message id="bulkFormBodyHint">
        <source>bulkFormBodyHint</source>
        <translation>Заполнитель юридического уведомления обрабатывается автоматически.</translation>
    </message>
    <message id="bulkFormFileHint">
        <source>bulkFormFileHint</source>
        <translation>CSV, TXT, XLSX, XLS - до 10 МБ.</translation>
    </message>
    <message id="bulkFormFilePicked">
        <source>bulkFormFilePicked</source>
        <translation>Выбранный файл: %1</translation>
    </message>
    <message id="bulkFormFileRequired">
        <source>bulkFormFileRequired</source>
        <translation>Файл не выбран.</translation>
    </message>
    <message id="bulkFormManualError">
        <source>bulkFormManualError</source>
        <translation>Введите хотя бы один номер.</translation>
    </message>
    <message id="bulkFormManualHint">
        <source>bulkFormManualHint</source>
        <translation>По одному в строке: 5xxxxxxxxx[,Имя]</translation>
    </message>
    <message id="bulkFormManualLabel">
        <source>bulkFormManualLabel</source>
        <translation>Номера</translation>
    </message>
    <message id="bulkFormNameError">
        <source>bulkFormNameError</source>
        <translation>Название рассылки должно содержать не менее 3 символов.</translation>
    </message>
    <message id="bulkFormNameHint">
        <source>bulkFormNameHint</source>
        <translation>Пример: Майская рассылка - 5000 получателей</translation>
    </message>
    <message id="bulkFormOriginatorHint">
        <source>bulkFormOriginatorHint</source>
        <translation>Имя, одобренное BTK (пусто = по умолчанию).</translation>
    </message>
    <message id="bulkFormPickFile">
        <source>bulkFormPickFile</source>
        <translation>Выбрать файл</translation>
    </message>
    <message id="bulkFormSourceFile">
        <source>bulkFormSourceFile</source>
        <translation>Файл (CSV/TXT/XLSX)</translation>
    </message>
    <message id="bulkFormSourceLabel">
        <source>bulkFormSourceLabel</source>
        <translation>Источник получателей</translation>
    </message>
    <message id="bulkFormSourceManual">
        <source>bulkFormSourceManual</source>
        <translation>Список вручную</translation>
    </message>
    <message id="bulkLegalAdd">
        <source>bulkLegalAdd</source>
        <translation>Добавить юр. уведомление</translation>
    </message>
    <message id="bulkListEmpty">
        <source>bulkListEmpty</source>
        <translation>Массовых рассылок пока нет.</translation>
    </message>
    <message id="bulkListEmptyHint">
        <source>bulkListEmptyHint</source>
        <translation>Откройте вкладку «Новая рассылка», чтобы создать первую отправку.</translation>
    </message>
    <message id="bulkListStatCompleted">
        <source>bulkListStatCompleted</source>
        <translation>Завершено</translation>
    </message>
    <message id="bulkListStatPartial">
        <source>bulkListStatPartial</source>
        <translation>Частично</translation>
    </message>
    <message id="bulkListStatProcessing">
        <source>bulkListStatProcessing</source>
        <translation>В обработке</translation>
    </message>
    <message id="bulkNotifyFinishedBody">
        <source>bulkNotifyFinishedBody</source>
        <translation>Кампания «%1» завершена (%2).</translation>
    </message>
    <message id="bulkNotifyFinishedTitle">
        <source>bulkNotifyFinishedTitle</source>
        <translation>Кампания завершена</translation>
    </message>
    <message id="bulkRowCreatedAt">
        <source>bulkRowCreatedAt</source>
        <translation>Создана: %1</translation>
    </message>
    <message id="bulkRowProgress">
        <source>bulkRowProgress</source>
        <translation>Отправлено: %1 - %2%</translation>
    </message>
    <message id="bulkRowRecipients">
        <source>bulkRowRecipients</source>
        <translation>Получателей: %1</translation>
    </message>
    <message id="bulkRowScheduledAt">
        <source>bulkRowScheduledAt</source>
        <translation>Запланирована на: %1</translation>
    </message>
    <message id="bulkSubmit">
        <source>bulkSubmit</source>
        <translation>Создать рассылку</translation>
    </message>
    <message id="bulkSubmitting">
        <source>bulkSubmitting</source>
        <translation>Создание...</translation>
    </message>
    <message id="bulkTabDetail">
        <source>bulkTabDetail</source>
        <translation>Подробности</translation>
    </message>
    <message id="bulkTabList">
        <source>bulkTabList</source>
        <translation>Рассылки</translation>
    </message>
    <message id="bulkFormFileFilter">
        <source>bulkFormFileFilter</source>
        <translation>Списки получателей</translation>
    </message>
    <message id="bulkUploadAwaitingAnswer">
        <source>bulkUploadAwaitingAnswer</source>
        <translation>Ожидание ответа...</translation>
    </message>
    <message id="bulkUploadProgress">
        <source>bulkUploadProgress</source>
        <translation>Загрузка: %1%</translation>
    </message>
    <message id="campaignsChannelHelp">
        <source>campaignsChannelHelp</source>
        <translation>Проверка имени отправителя в BTK не выполняется; расходуются собственные кредиты канала.</translation>
    </message>
    <message id="campaignsContentCustom">
        <source>campaignsContentCustom</source>
        <translation>Свой текст</translation>
    </message>
    <message id="campaignsCustomBodyLabel">
        <source>campaignsCustomBodyLabel</source>
        <translation>Текст: %1</translation>
    </message>
    <message id="campaignsDeleteBody">
        <source>campaignsDeleteBody</source>
        <translation>Рассылка «%1» будет удалена.</translation>
    </message>
    <message id="campaignsDeleteSuccess">
        <source>campaignsDeleteSuccess</source>
        <translation>Рассылка удалена.</translation>
    </message>
    <message id="campaignsDeleteTitle">
        <source>campaignsDeleteTitle</source>
        <translation>Удалить рассылку?</translation>
    </message>
    <message id="campaignsDoctorLabel">
        <source>campaignsDoctorLabel</source>
        <translation>Врач: %1</translation>
    </message>
    <message id="campaignsEmpty">
        <source>campaignsEmpty</source>
        <translation>Рассылок пока нет</translation>
    </message>
    <message id="campaignsEmptyHint">
        <source>campaignsEmptyHint</source>
        <translation>Настройте периодические SMS-рассылки для ваших врачей.</translation>
    </message>
    <message id="campaignsErrorNoBody">
        <source>campaignsErrorNoBody</source>
        <translation>Введите текст сообщения.</translation>
    </message>
    <message id="campaignsErrorNoDays">
        <source>campaignsErrorNoDays</source>
        <translation>Выберите хотя бы один день.</translation>
    </message>
    <message id="campaignsErrorNoDoctor">
        <source>campaignsErrorNoDoctor</source>
        <translation>Выберите врача.</translation>
    </message>
    <message id="campaignsErrorNoTemplate">
        <source>campaignsErrorNoTemplate</source>
        <translation>Выберите шаблон.</translation>
    </message>
    <message id="campaignsFieldChannel">
        <source>campaignsFieldChannel</source>
        <translation>Канал отправки</translation>
    </message>
    <message id="campaignsFieldDayOfMonth">
        <source>campaignsFieldDayOfMonth</source>
        <translation>День месяца</translation>
    </message>
    <message id="campaignsFieldDoctor">
        <source>campaignsFieldDoctor</source>
        <translation>Врач</translation>
    </message>
    <message id="campaignsFieldName">
        <source>campaignsFieldName</source>
        <translation>Название рассылки</translation>
    </message>
    <message id="campaignsFieldScheduleTime">
        <source>campaignsFieldScheduleTime</source>
        <translation>Время отправки</translation>
    </message>
    <message id="campaignsFieldScheduleType">
        <source>campaignsFieldScheduleType</source>
        <translation>Периодичность</translation>
    </message>
    <message id="campaignsFieldSenderId">
        <source>campaignsFieldSenderId</source>
        <translation>Имя отправителя</translation>
    </message>
    <message id="campaignsFormEditTitle">
        <source>campaignsFormEditTitle</source>
        <translation>Изменить рассылку</translation>
    </message>
    <message id="campaignsLastRunLabel">
        <source>campaignsLastRunLabel</source>
        <translation>Последняя: %1</translation>
    </message>
    <message id="campaignsNew">
        <source>campaignsNew</source>
        <translation>Новая рассылка</translation>
    </message>
    <message id="campaignsNextRunLabel">
        <source>campaignsNextRunLabel</source>
        <translation>Следующая: %1</translation>
    </message>
    <message id="campaignsNoDoctors">
        <source>campaignsNoDoctors</source>
        <translation>Сначала добавьте хотя бы 1 врача.</translation>
    </message>
    <message id="campaignsScheduleDaily">
        <source>campaignsScheduleDaily</source>
        <translation>Ежедневно в %1</translation>
    </message>
    <message id="campaignsScheduleMonthly">
        <source>campaignsScheduleMonthly</source>
        <translation>%1-го числа каждого месяца в %2</translation>
    </message>
    <message id="campaignsScheduleOnce">
        <source>campaignsScheduleOnce</source>
        <translation>Однократно: %1</translation>
    </message>
    <message id="campaignsScheduleTypeDaily">
        <source>campaignsScheduleTypeDaily</source>
        <translation>Ежедневно</translation>
    </message>
    <message id="campaignsScheduleTypeMonthly">
        <source>campaignsScheduleTypeMonthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message id="campaignsScheduleTypeOnce">
        <source>campaignsScheduleTypeOnce</source>
        <translation>Однократно</translation>
    </message>
    <message id="campaignsScheduleTypeWeekly">
        <source>campaignsScheduleTypeWeekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message id="campaignsScheduleWeekly">
        <source>campaignsScheduleWeekly</source>
        <translation>%1 %2</translation>
    </message>
    <message id="campaignsSectionContent">
        <source>campaignsSectionContent</source>
        <translation>Содержание сообщения</translation>
    </message>
    <message id="campaignsSectionSchedule">
        <source>campaignsSectionSchedule</source>
        <translation>Расписание</translation>
    </message>
    <message id="campaignsSenderIdDefault">
        <source>campaignsSenderIdDefault</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="campaignsSenderIdHint">
        <source>campaignsSenderIdHint</source>
        <translation>Имя, одобренное BTK (необязательно).</translation>
    </message>
    <message id="campaignsTemplateLabel">
        <source>campaignsTemplateLabel</source>
        <translation>Шаблон: %1</translation>
    </message>
    <message id="cardActiveContactsTitle">
        <source>cardActiveContactsTitle</source>
        <translation>Активные контакты</translation>
    </message>
    <message id="cardActiveContactsUnit">
        <source>cardActiveContactsUnit</source>
        <translation>чел.</translation>
    </message>
    <message id="cardBalanceHint">
        <source>cardBalanceHint</source>
        <translation>Остаток кредитов</translation>
    </message>
    <message id="cardBalanceUnit">
        <source>cardBalanceUnit</source>
        <translation>SMS</translation>
    </message>
    <message id="cardDeliveryRateHint">
        <source>cardDeliveryRateHint</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message id="cardDeliveryRateNoData">
        <source>cardDeliveryRateNoData</source>
        <translation>Недостаточно данных</translation>
    </message>
    <message id="cardDeliveryRateTitle">
        <source>cardDeliveryRateTitle</source>
        <translation>Процент доставки</translation>
    </message>
    <message id="cardDeliveryRateUnit">
        <source>cardDeliveryRateUnit</source>
        <translation>%</translation>
    </message>
    <message id="cardFailedCountTitle">
        <source>cardFailedCountTitle</source>
        <translation>Неудачные</translation>
    </message>
    <message id="cardSentThisMonthTitle">
        <source>cardSentThisMonthTitle</source>
        <translation>Отправлено в этом месяце</translation>
    </message>
    <message id="cardSentThisMonthUnit">
        <source>cardSentThisMonthUnit</source>
        <translation>сообщ.</translation>
    </message>
    <message id="channelsBodyRequired">
        <source>channelsBodyRequired</source>
        <translation>Текст сообщения обязателен.</translation>
    </message>
    <message id="channelsConfigured">
        <source>channelsConfigured</source>
        <translation>Настроен</translation>
    </message>
    <message id="channelsCredits">
        <source>channelsCredits</source>
        <translation>Кредиты</translation>
    </message>
    <message id="channelsDriver">
        <source>channelsDriver</source>
        <translation>Драйвер</translation>
    </message>
    <message id="channelsInfoUnavailable">
        <source>channelsInfoUnavailable</source>
        <translation>Сведения о канале сейчас недоступны.</translation>
    </message>
    <message id="channelsInsufficient">
        <source>channelsInsufficient</source>
        <translation>Недостаточно кредитов</translation>
    </message>
    <message id="channelsInteractiveButtonAdd">
        <source>channelsInteractiveButtonAdd</source>
        <translation>Добавить кнопку</translation>
    </message>
    <message id="channelsInteractiveButtonId">
        <source>channelsInteractiveButtonId</source>
        <translation>ID кнопки</translation>
    </message>
    <message id="channelsInteractiveButtonRequired">
        <source>channelsInteractiveButtonRequired</source>
        <translation>ID и заголовок кнопки обязательны.</translation>
    </message>
    <message id="channelsInteractiveButtonTitle">
        <source>channelsInteractiveButtonTitle</source>
        <translation>Заголовок кнопки</translation>
    </message>
    <message id="channelsInteractiveButtonsHelp">
        <source>channelsInteractiveButtonsHelp</source>
        <translation>Для каждой кнопки нужны ID и отображаемый заголовок (мин. 1, макс. 3).</translation>
    </message>
    <message id="channelsInteractiveButtonsTitle">
        <source>channelsInteractiveButtonsTitle</source>
        <translation>Кнопки</translation>
    </message>
    <message id="channelsInteractiveFooter">
        <source>channelsInteractiveFooter</source>
        <translation>Нижний колонтитул (необязательно)</translation>
    </message>
    <message id="channelsInteractiveHeader">
        <source>channelsInteractiveHeader</source>
        <translation>Заголовок (необязательно)</translation>
    </message>
    <message id="channelsInteractiveListButtonText">
        <source>channelsInteractiveListButtonText</source>
        <translation>Текст кнопки открытия списка</translation>
    </message>
    <message id="channelsInteractiveListButtonTextRequired">
        <source>channelsInteractiveListButtonTextRequired</source>
        <translation>Текст кнопки открытия списка обязателен.</translation>
    </message>
    <message id="channelsInteractiveListHelp">
        <source>channelsInteractiveListHelp</source>
        <translation>Нужен хотя бы 1 раздел, и в каждом разделе должна быть хотя бы 1 строка.</translation>
    </message>
    <message id="channelsInteractiveListTitle">
        <source>channelsInteractiveListTitle</source>
        <translation>Разделы списка</translation>
    </message>
    <message id="channelsInteractiveRemove">
        <source>channelsInteractiveRemove</source>
        <translation>Удалить</translation>
    </message>
    <message id="channelsInteractiveRowAdd">
        <source>channelsInteractiveRowAdd</source>
        <translation>Добавить вариант</translation>
    </message>
    <message id="channelsInteractiveRowDescription">
        <source>channelsInteractiveRowDescription</source>
        <translation>Описание (необязательно)</translation>
    </message>
    <message id="channelsInteractiveRowId">
        <source>channelsInteractiveRowId</source>
        <translation>ID варианта</translation>
    </message>
    <message id="channelsInteractiveRowRequired">
        <source>channelsInteractiveRowRequired</source>
        <translation>ID и заголовок варианта обязательны.</translation>
    </message>
    <message id="channelsInteractiveRowTitle">
        <source>channelsInteractiveRowTitle</source>
        <translation>Заголовок варианта</translation>
    </message>
    <message id="channelsInteractiveRowsTitle">
        <source>channelsInteractiveRowsTitle</source>
        <translation>Варианты</translation>
    </message>
    <message id="channelsInteractiveSectionAdd">
        <source>channelsInteractiveSectionAdd</source>
        <translation>Добавить раздел</translation>
    </message>
    <message id="channelsInteractiveSectionTitle">
        <source>channelsInteractiveSectionTitle</source>
        <translation>Заголовок раздела (необязательно)</translation>
    </message>
    <message id="channelsInteractiveTypeButton">
        <source>channelsInteractiveTypeButton</source>
        <translation>Кнопки (1-3)</translation>
    </message>
    <message id="channelsInteractiveTypeList">
        <source>channelsInteractiveTypeList</source>
        <translation>Список (разделы + строки)</translation>
    </message>
    <message id="channelsInteractiveTypeTitle">
        <source>channelsInteractiveTypeTitle</source>
        <translation>Тип интерактивного сообщения</translation>
    </message>
    <message id="channelsInteractiveWaOnly">
        <source>channelsInteractiveWaOnly</source>
        <translation>Интерактивные сообщения поддерживаются только в WhatsApp.</translation>
    </message>
    <message id="channelsMediaCaption">
        <source>channelsMediaCaption</source>
        <translation>Подпись (необязательно, макс. 1024)</translation>
    </message>
    <message id="channelsMediaFilename">
        <source>channelsMediaFilename</source>
        <translation>Имя файла (необязательно)</translation>
    </message>
    <message id="channelsMediaFilenameHelp">
        <source>channelsMediaFilenameHelp</source>
        <translation>Показывается только для типа «Документ». Макс. 240.</translation>
    </message>
    <message id="channelsMediaHelp">
        <source>channelsMediaHelp</source>
        <translation>Отправка медиа по URL: Meta/Telegram сами получают файл по вашему URL — загружать его не нужно. Требуется HTTPS.</translation>
    </message>
    <message id="channelsMediaTgPhotoOnly">
        <source>channelsMediaTgPhotoOnly</source>
        <translation>Telegram поддерживает только изображения (sendPhoto).</translation>
    </message>
    <message id="channelsMediaTitle">
        <source>channelsMediaTitle</source>
        <translation>Отправка медиа</translation>
    </message>
    <message id="channelsMediaType">
        <source>channelsMediaType</source>
        <translation>Тип медиа</translation>
    </message>
    <message id="channelsMediaTypeAudio">
        <source>channelsMediaTypeAudio</source>
        <translation>Аудио</translation>
    </message>
    <message id="channelsMediaTypeDocument">
        <source>channelsMediaTypeDocument</source>
        <translation>Документ (PDF/DOCX)</translation>
    </message>
    <message id="channelsMediaTypeImage">
        <source>channelsMediaTypeImage</source>
        <translation>Изображение</translation>
    </message>
    <message id="channelsMediaTypeVideo">
        <source>channelsMediaTypeVideo</source>
        <translation>Видео</translation>
    </message>
    <message id="channelsMediaUrl">
        <source>channelsMediaUrl</source>
        <translation>URL медиафайла (https://...)</translation>
    </message>
    <message id="channelsMediaUrlHelp">
        <source>channelsMediaUrlHelp</source>
        <translation>Макс. 2048 символов, требуется HTTPS.</translation>
    </message>
    <message id="channelsMediaUrlHttps">
        <source>channelsMediaUrlHttps</source>
        <translation>URL должен начинаться с https://.</translation>
    </message>
    <message id="channelsMediaUrlRequired">
        <source>channelsMediaUrlRequired</source>
        <translation>URL медиафайла обязателен.</translation>
    </message>
    <message id="channelsModeInteractive">
        <source>channelsModeInteractive</source>
        <translation>Интерактивное (кнопки/список)</translation>
    </message>
    <message id="channelsModeMedia">
        <source>channelsModeMedia</source>
        <translation>Медиа (изображение/документ/видео/аудио)</translation>
    </message>
    <message id="channelsModeText">
        <source>channelsModeText</source>
        <translation>Текстовое сообщение</translation>
    </message>
    <message id="channelsModeTitle">
        <source>channelsModeTitle</source>
        <translation>Режим отправки</translation>
    </message>
    <message id="channelsNotConfigured">
        <source>channelsNotConfigured</source>
        <translation>Не настроен</translation>
    </message>
    <message id="channelsRecipientRequired">
        <source>channelsRecipientRequired</source>
        <translation>Укажите получателя.</translation>
    </message>
    <message id="channelsRecipientTg">
        <source>channelsRecipientTg</source>
        <translation>Получатель (ID чата)</translation>
    </message>
    <message id="channelsRecipientTgHelp">
        <source>channelsRecipientTgHelp</source>
        <translation>Пример: 123456789 (пользователь) или -100123456 (группа).</translation>
    </message>
    <message id="channelsRecipientWa">
        <source>channelsRecipientWa</source>
        <translation>Получатель (телефон)</translation>
    </message>
    <message id="channelsRecipientWaHelp">
        <source>channelsRecipientWaHelp</source>
        <translation>Пример: 905321234567 (формат E.164).</translation>
    </message>
    <message id="channelsSelect">
        <source>channelsSelect</source>
        <translation>Выберите канал</translation>
    </message>
    <message id="channelsSendTitle">
        <source>channelsSendTitle</source>
        <translation>Отправка в WhatsApp / Telegram</translation>
    </message>
    <message id="channelsSentOk">
        <source>channelsSentOk</source>
        <translation>Сообщение отправлено (ID: %1).</translation>
    </message>
    <message id="channelsSettingsTitle">
        <source>channelsSettingsTitle</source>
        <translation>Настройки каналов (WhatsApp + Telegram)</translation>
    </message>
    <message id="channelsTelegram">
        <source>channelsTelegram</source>
        <translation>Telegram</translation>
    </message>
    <message id="channelsTemplateHelp">
        <source>channelsTemplateHelp</source>
        <translation>Если указать название шаблона, одобренного Meta, вместо текста сообщения будет отправлен шаблон.</translation>
    </message>
    <message id="channelsTemplateLang">
        <source>channelsTemplateLang</source>
        <translation>Язык шаблона</translation>
    </message>
    <message id="channelsTemplateName">
        <source>channelsTemplateName</source>
        <translation>Название шаблона</translation>
    </message>
    <message id="channelsTemplateTitle">
        <source>channelsTemplateTitle</source>
        <translation>Шаблон WhatsApp (необязательно)</translation>
    </message>
    <message id="channelsTgBotToken">
        <source>channelsTgBotToken</source>
        <translation>Токен бота (новый)</translation>
    </message>
    <message id="channelsTgDefaultChatId">
        <source>channelsTgDefaultChatId</source>
        <translation>ID чата по умолчанию</translation>
    </message>
    <message id="channelsTgSaved">
        <source>channelsTgSaved</source>
        <translation>Настройки Telegram сохранены.</translation>
    </message>
    <message id="channelsTokenHelp">
        <source>channelsTokenHelp</source>
        <translation>Если оставить поле пустым, текущий токен сохранится.</translation>
    </message>
    <message id="channelsTokenMissing">
        <source>channelsTokenMissing</source>
        <translation>Не задан</translation>
    </message>
    <message id="channelsTokenSet">
        <source>channelsTokenSet</source>
        <translation>Задан</translation>
    </message>
    <message id="channelsTokenStatus">
        <source>channelsTokenStatus</source>
        <translation>Статус токена</translation>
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
        <translation>Настройки WhatsApp сохранены.</translation>
    </message>
    <message id="channelsWaToken">
        <source>channelsWaToken</source>
        <translation>Токен доступа (новый)</translation>
    </message>
    <message id="channelsWhatsApp">
        <source>channelsWhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message id="commonActive">
        <source>commonActive</source>
        <translation>Активно</translation>
    </message>
    <message id="commonCancel">
        <source>commonCancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="commonChoiceUnavailable">
        <source>commonChoiceUnavailable</source>
        <translation>(недоступно)</translation>
    </message>
    <message id="commonClear">
        <source>commonClear</source>
        <translation>Очистить</translation>
    </message>
    <message id="commonClose">
        <source>commonClose</source>
        <translation>Закрыть</translation>
    </message>
    <message id="commonCreatedSnack">
        <source>commonCreatedSnack</source>
        <translation>Создано</translation>
    </message>
    <message id="commonDelete">
        <source>commonDelete</source>
        <translation>Удалить</translation>
    </message>
    <message id="commonEdit">
        <source>commonEdit</source>
        <translation>Изменить</translation>
    </message>
    <message id="commonError">
        <source>commonError</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message id="commonExportFolderMissing">
        <source>commonExportFolderMissing</source>
        <translation>Не удалось записать файл %1: папка не существует.</translation>
    </message>
    <message id="commonExportFolderReadOnly">
        <source>commonExportFolderReadOnly</source>
        <translation>Не удалось записать файл %1: нет права записи в эту папку.</translation>
    </message>
    <message id="commonExportWriteFailed">
        <source>commonExportWriteFailed</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message id="commonInactive">
        <source>commonInactive</source>
        <translation>Неактивно</translation>
    </message>
    <message id="commonLoading">
        <source>commonLoading</source>
        <translation>Загрузка...</translation>
    </message>
    <message id="commonNoData">
        <source>commonNoData</source>
        <translation>Нет данных</translation>
    </message>
    <message id="commonNotSet">
        <source>commonNotSet</source>
        <translation>не задано</translation>
    </message>
    <message id="commonOptional">
        <source>commonOptional</source>
        <translation>Необязательно</translation>
    </message>
    <message id="commonRequired">
        <source>commonRequired</source>
        <translation>Обязательно</translation>
    </message>
    <message id="commonRetry">
        <source>commonRetry</source>
        <translation>Повторить</translation>
    </message>
    <message id="commonSave">
        <source>commonSave</source>
        <translation>Сохранить</translation>
    </message>
    <message id="commonSavedSnack">
        <source>commonSavedSnack</source>
        <translation>Сохранено</translation>
    </message>
    <message id="commonSaving">
        <source>commonSaving</source>
        <translation>Сохранение</translation>
    </message>
    <message id="commonWholeNumber">
        <source>commonWholeNumber</source>
        <translation>Введите целое число.</translation>
    </message>
    <message id="contactPickerAdd">
        <source>contactPickerAdd</source>
        <translation>Добавить контакты (%1)</translation>
    </message>
    <message id="contactPickerEmpty">
        <source>contactPickerEmpty</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message id="contactPickerMaskedNotice">
        <source>contactPickerMaskedNotice</source>
        <translation>Ваша роль не позволяет видеть полные номера телефонов в контактах, поэтому добавить получателей отсюда нельзя. Вы можете сами ввести номер в поле получателей или обратиться за помощью к администратору вашей компании.</translation>
    </message>
    <message id="contactPickerSearch">
        <source>contactPickerSearch</source>
        <translation>Поиск по имени или номеру...</translation>
    </message>
    <message id="contactPickerSelected">
        <source>contactPickerSelected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message id="contactPickerTitle">
        <source>contactPickerTitle</source>
        <translation>Выбор из контактов</translation>
    </message>
    <message id="contactPickerToggleAll">
        <source>contactPickerToggleAll</source>
        <translation>Выбрать / снять все</translation>
    </message>
    <message id="contactsCreatedSnack">
        <source>contactsCreatedSnack</source>
        <translation>Контакт создан</translation>
    </message>
    <message id="contactsDeleteBody">
        <source>contactsDeleteBody</source>
        <translation>Контакт «%1» будет удалён. Это действие нельзя отменить.</translation>
    </message>
    <message id="contactsDeleteTitle">
        <source>contactsDeleteTitle</source>
        <translation>Удалить контакт?</translation>
    </message>
    <message id="contactsDeletedSnack">
        <source>contactsDeletedSnack</source>
        <translation>Контакт удалён</translation>
    </message>
    <message id="contactsEditTitle">
        <source>contactsEditTitle</source>
        <translation>Изменить контакт</translation>
    </message>
    <message id="contactsEmpty">
        <source>contactsEmpty</source>
        <translation>Контактов пока нет</translation>
    </message>
    <message id="contactsFieldCountry">
        <source>contactsFieldCountry</source>
        <translation>Страна</translation>
    </message>
    <message id="contactsFieldDistrict">
        <source>contactsFieldDistrict</source>
        <translation>Район</translation>
    </message>
    <message id="contactsFieldGender">
        <source>contactsFieldGender</source>
        <translation>Пол</translation>
    </message>
    <message id="contactsFieldLandline">
        <source>contactsFieldLandline</source>
        <translation>Стационарный телефон</translation>
    </message>
    <message id="contactsFieldMsisdn">
        <source>contactsFieldMsisdn</source>
        <translation>Телефон (5xxxxxxxxx)</translation>
    </message>
    <message id="contactsFieldMsisdnHint">
        <source>contactsFieldMsisdnHint</source>
        <translation>10-15 цифр; для Турции вводите 5XX... без кода страны</translation>
    </message>
    <message id="contactsFieldName">
        <source>contactsFieldName</source>
        <translation>Имя и фамилия</translation>
    </message>
    <message id="contactsFieldProvince">
        <source>contactsFieldProvince</source>
        <translation>Провинция</translation>
    </message>
    <message id="contactsFieldSector">
        <source>contactsFieldSector</source>
        <translation>Отрасль</translation>
    </message>
    <message id="contactsFieldTags">
        <source>contactsFieldTags</source>
        <translation>Теги</translation>
    </message>
    <message id="contactsFieldTagsHint">
        <source>contactsFieldTagsHint</source>
        <translation>Через запятую: vip, клиент, тест</translation>
    </message>
    <message id="contactsGenderFemale">
        <source>contactsGenderFemale</source>
        <translation>Женский</translation>
    </message>
    <message id="contactsGenderMale">
        <source>contactsGenderMale</source>
        <translation>Мужской</translation>
    </message>
    <message id="contactsGenderUnknown">
        <source>contactsGenderUnknown</source>
        <translation>Не указан</translation>
    </message>
    <message id="contactsNewButton">
        <source>contactsNewButton</source>
        <translation>Новый контакт</translation>
    </message>
    <message id="contactsNewSubmit">
        <source>contactsNewSubmit</source>
        <translation>Создать</translation>
    </message>
    <message id="contactsNewTitle">
        <source>contactsNewTitle</source>
        <translation>Новый контакт</translation>
    </message>
    <message id="contactsRowOptedOut">
        <source>contactsRowOptedOut</source>
        <translation>ОТПИСАН</translation>
    </message>
    <message id="contactsSavedSnack">
        <source>contactsSavedSnack</source>
        <translation>Контакт сохранён</translation>
    </message>
    <message id="contactsSearchHint">
        <source>contactsSearchHint</source>
        <translation>Поиск по имени или номеру...</translation>
    </message>
    <message id="contactsSectionAddress">
        <source>contactsSectionAddress</source>
        <translation>Адрес</translation>
    </message>
    <message id="contactsSectionOther">
        <source>contactsSectionOther</source>
        <translation>Прочие сведения</translation>
    </message>
    <message id="contactsStatActive">
        <source>contactsStatActive</source>
        <translation>Активные</translation>
    </message>
    <message id="contactsStatOptedOut">
        <source>contactsStatOptedOut</source>
        <translation>Отписались</translation>
    </message>
    <message id="contactsStatTotal">
        <source>contactsStatTotal</source>
        <translation>Всего</translation>
    </message>
    <message id="contactsStatusActive">
        <source>contactsStatusActive</source>
        <translation>Активен</translation>
    </message>
    <message id="contactsStatusOptedOut">
        <source>contactsStatusOptedOut</source>
        <translation>Отписан</translation>
    </message>
    <message id="costSaverReplace">
        <source>costSaverReplace</source>
        <translation>Заменить похожие символы (%1 → %2 частей)</translation>
    </message>
    <message id="costSaverUnicodeBecause">
        <source>costSaverUnicodeBecause</source>
        <translation>Из-за этих символов текст отправляется в Юникоде (UCS-2, 70 символов в части):</translation>
    </message>
    <message id="dashboardRoleAdmin">
        <source>dashboardRoleAdmin</source>
        <translation>Администратор</translation>
    </message>
    <message id="dashboardRoleLabel">
        <source>dashboardRoleLabel</source>
        <translation>Роль</translation>
    </message>
    <message id="dashboardRoleOperator">
        <source>dashboardRoleOperator</source>
        <translation>Оператор</translation>
    </message>
    <message id="dashboardRoleSuperAdmin">
        <source>dashboardRoleSuperAdmin</source>
        <translation>Суперадминистратор</translation>
    </message>
    <message id="dashboardRoleViewer">
        <source>dashboardRoleViewer</source>
        <translation>Наблюдатель</translation>
    </message>
    <message id="dashboardWelcome">
        <source>dashboardWelcome</source>
        <translation>Здравствуйте, %1</translation>
    </message>
    <message id="doctorsDeleteBody">
        <source>doctorsDeleteBody</source>
        <translation>Врач «%1» будет удалён.</translation>
    </message>
    <message id="doctorsDeleteCampaigns">
        <source>doctorsDeleteCampaigns</source>
        <translation>Кампании этого врача: %1.</translation>
    </message>
    <message id="doctorsDeleteSuccess">
        <source>doctorsDeleteSuccess</source>
        <translation>Врач удалён.</translation>
    </message>
    <message id="doctorsDeleteTitle">
        <source>doctorsDeleteTitle</source>
        <translation>Удалить врача?</translation>
    </message>
    <message id="doctorsEmpty">
        <source>doctorsEmpty</source>
        <translation>Врачи пока не добавлены</translation>
    </message>
    <message id="doctorsEmptyHint">
        <source>doctorsEmptyHint</source>
        <translation>Создайте список врачей и привяжите его к правилу SMS.</translation>
    </message>
    <message id="doctorsFieldBranch">
        <source>doctorsFieldBranch</source>
        <translation>Специальность</translation>
    </message>
    <message id="doctorsFieldName">
        <source>doctorsFieldName</source>
        <translation>Имя и фамилия</translation>
    </message>
    <message id="doctorsFieldNotes">
        <source>doctorsFieldNotes</source>
        <translation>Заметки</translation>
    </message>
    <message id="doctorsFieldPhoneExternal">
        <source>doctorsFieldPhoneExternal</source>
        <translation>Внешний номер</translation>
    </message>
    <message id="doctorsFieldPhoneInternal">
        <source>doctorsFieldPhoneInternal</source>
        <translation>Внутренний номер</translation>
    </message>
    <message id="doctorsFieldPriority">
        <source>doctorsFieldPriority</source>
        <translation>Приоритет</translation>
    </message>
    <message id="doctorsFieldRule">
        <source>doctorsFieldRule</source>
        <translation>Правило SMS</translation>
    </message>
    <message id="doctorsFormEditTitle">
        <source>doctorsFormEditTitle</source>
        <translation>Изменить данные врача</translation>
    </message>
    <message id="doctorsNew">
        <source>doctorsNew</source>
        <translation>Новый врач</translation>
    </message>
    <message id="doctorsNoRule">
        <source>doctorsNoRule</source>
        <translation>Без правила</translation>
    </message>
    <message id="doctorsPhoneExternalLabel">
        <source>doctorsPhoneExternalLabel</source>
        <translation>Внешний: %1</translation>
    </message>
    <message id="doctorsPhoneInternalLabel">
        <source>doctorsPhoneInternalLabel</source>
        <translation>Доб.: %1</translation>
    </message>
    <message id="doctorsPriorityHint">
        <source>doctorsPriorityHint</source>
        <translation>Меньше число = выше приоритет.</translation>
    </message>
    <message id="doctorsPriorityLabel">
        <source>doctorsPriorityLabel</source>
        <translation>Приоритет: %1</translation>
    </message>
    <message id="doctorsRuleLabel">
        <source>doctorsRuleLabel</source>
        <translation>Правило: %1</translation>
    </message>
    <message id="kvkkConsentCheckbox">
        <source>kvkkConsentCheckbox</source>
        <translation>Я прочитал(а) и принимаю Уведомление о конфиденциальности KVKK.</translation>
    </message>
    <message id="kvkkConsentExpired">
        <source>kvkkConsentExpired</source>
        <translation>Срок подтверждения истёк. Вернитесь ко входу и повторите попытку.</translation>
    </message>
    <message id="kvkkConsentIntro">
        <source>kvkkConsentIntro</source>
        <translation>Чтобы продолжить, прочитайте и примите Уведомление о конфиденциальности KVKK. Это нужно сделать только один раз.</translation>
    </message>
    <message id="kvkkConsentOpenText">
        <source>kvkkConsentOpenText</source>
        <translation>Прочитать уведомление о конфиденциальности</translation>
    </message>
    <message id="kvkkConsentSubmit">
        <source>kvkkConsentSubmit</source>
        <translation>Принять и продолжить</translation>
    </message>
    <message id="kvkkConsentTitle">
        <source>kvkkConsentTitle</source>
        <translation>Согласие с уведомлением о конфиденциальности</translation>
    </message>
    <message id="linkOpenFailed">
        <source>linkOpenFailed</source>
        <translation>Не удалось открыть страницу. Вы можете открыть этот адрес в браузере: %1</translation>
    </message>
    <message id="listClearFilters">
        <source>listClearFilters</source>
        <translation>Сбросить поиск и фильтры</translation>
    </message>
    <message id="listNothingMatched">
        <source>listNothingMatched</source>
        <translation>По этому поиску или фильтрам ничего не найдено.</translation>
    </message>
    <message id="localeEnglish">
        <source>localeEnglish</source>
        <translation>Английский</translation>
    </message>
    <message id="localeFrench">
        <source>localeFrench</source>
        <translation>Французский</translation>
    </message>
    <message id="localeGerman">
        <source>localeGerman</source>
        <translation>Немецкий</translation>
    </message>
    <message id="localeRussian">
        <source>localeRussian</source>
        <translation>Русский</translation>
    </message>
    <message id="localeTurkish">
        <source>localeTurkish</source>
        <translation>Турецкий</translation>
    </message>
    <message id="loginEmail">
        <source>loginEmail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="loginForgotPassword">
        <source>loginForgotPassword</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message id="loginGenericError">
        <source>loginGenericError</source>
        <translation>Не удалось войти. Проверьте введённые данные.</translation>
    </message>
    <message id="loginPassword">
        <source>loginPassword</source>
        <translation>Пароль</translation>
    </message>
    <message id="loginRegisterOnWeb">
        <source>loginRegisterOnWeb</source>
        <translation>Нет аккаунта? Зарегистрируйтесь на нашем сайте</translation>
    </message>
    <message id="loginSubmit">
        <source>loginSubmit</source>
        <translation>Войти</translation>
    </message>
    <message id="loginTitle">
        <source>loginTitle</source>
        <translation>Kalvento - Вход</translation>
    </message>
    <message id="logoutConfirmBody">
        <source>logoutConfirmBody</source>
        <translation>Сеанс будет завершён, и вы вернётесь на экран входа.</translation>
    </message>
    <message id="logoutConfirmTitle">
        <source>logoutConfirmTitle</source>
        <translation>Выйти?</translation>
    </message>
    <message id="messagesEmpty">
        <source>messagesEmpty</source>
        <translation>Сообщений пока нет</translation>
    </message>
    <message id="messagesExportBody">
        <source>messagesExportBody</source>
        <translation>Сообщение</translation>
    </message>
    <message id="messagesExportButton">
        <source>messagesExportButton</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message id="messagesExportDone">
        <source>messagesExportDone</source>
        <translation>Экспортировано сообщений: %1</translation>
    </message>
    <message id="messagesExportFilter">
        <source>messagesExportFilter</source>
        <translation>Файлы CSV</translation>
    </message>
    <message id="messagesExportId">
        <source>messagesExportId</source>
        <translation>ID</translation>
    </message>
    <message id="messagesExportOriginator">
        <source>messagesExportOriginator</source>
        <translation>Отправитель</translation>
    </message>
    <message id="messagesExportParts">
        <source>messagesExportParts</source>
        <translation>Части</translation>
    </message>
    <message id="messagesExportProgress">
        <source>messagesExportProgress</source>
        <translation>Экспорт… пока сообщений: %1</translation>
    </message>
    <message id="messagesExportRecipientCount">
        <source>messagesExportRecipientCount</source>
        <translation>Получателей</translation>
    </message>
    <message id="messagesExportRecipients">
        <source>messagesExportRecipients</source>
        <translation>Номера</translation>
    </message>
    <message id="messagesExportStatus">
        <source>messagesExportStatus</source>
        <translation>Статус</translation>
    </message>
    <message id="messagesStatusAll">
        <source>messagesStatusAll</source>
        <translation>Все</translation>
    </message>
    <message id="messagesStatusCancelled">
        <source>messagesStatusCancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="messagesStatusDelivered">
        <source>messagesStatusDelivered</source>
        <translation>Доставлено</translation>
    </message>
    <message id="messagesStatusExpired">
        <source>messagesStatusExpired</source>
        <translation>Срок истёк</translation>
    </message>
    <message id="messagesStatusFailed">
        <source>messagesStatusFailed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="messagesStatusQueued">
        <source>messagesStatusQueued</source>
        <translation>В очереди</translation>
    </message>
    <message id="messagesStatusSending">
        <source>messagesStatusSending</source>
        <translation>Отправляется</translation>
    </message>
    <message id="messagesStatusSent">
        <source>messagesStatusSent</source>
        <translation>Отправлено</translation>
    </message>
    <message id="navAuditLog">
        <source>navAuditLog</source>
        <translation>Журнал аудита</translation>
    </message>
    <message id="navBalance">
        <source>navBalance</source>
        <translation>Баланс</translation>
    </message>
    <message id="navBirthdays">
        <source>navBirthdays</source>
        <translation>Дни рождения</translation>
    </message>
    <message id="navBulkSms">
        <source>navBulkSms</source>
        <translation>Массовая рассылка</translation>
    </message>
    <message id="navChannelsSend">
        <source>navChannelsSend</source>
        <translation>Каналы — отправка</translation>
    </message>
    <message id="navChannelsSettings">
        <source>navChannelsSettings</source>
        <translation>Настройки каналов</translation>
    </message>
    <message id="navContacts">
        <source>navContacts</source>
        <translation>Контакты</translation>
    </message>
    <message id="navDashboard">
        <source>navDashboard</source>
        <translation>Сводка</translation>
    </message>
    <message id="navDoctorCampaigns">
        <source>navDoctorCampaigns</source>
        <translation>Рассылки для врачей</translation>
    </message>
    <message id="navDoctors">
        <source>navDoctors</source>
        <translation>Врачи</translation>
    </message>
    <message id="navLogout">
        <source>navLogout</source>
        <translation>Выйти</translation>
    </message>
    <message id="navMessages">
        <source>navMessages</source>
        <translation>Сообщения</translation>
    </message>
    <message id="navPayments">
        <source>navPayments</source>
        <translation>Оплата</translation>
    </message>
    <message id="navReports">
        <source>navReports</source>
        <translation>Отчёты</translation>
    </message>
    <message id="navResellers">
        <source>navResellers</source>
        <translation>Реселлеры</translation>
    </message>
    <message id="navScheduledMessages">
        <source>navScheduledMessages</source>
        <translation>Запланированные</translation>
    </message>
    <message id="navSendSms">
        <source>navSendSms</source>
        <translation>Отправить SMS</translation>
    </message>
    <message id="navSettings">
        <source>navSettings</source>
        <translation>Настройки</translation>
    </message>
    <message id="navSmsRules">
        <source>navSmsRules</source>
        <translation>Правила SMS</translation>
    </message>
    <message id="navTemplates">
        <source>navTemplates</source>
        <translation>Шаблоны</translation>
    </message>
    <message id="navWhatsAppQr">
        <source>navWhatsAppQr</source>
        <translation>QR-код WhatsApp</translation>
    </message>
    <message id="networkOfflineBanner">
        <source>networkOfflineBanner</source>
        <translation>Нет подключения к сети. Запросы всё равно отправляются; когда сеть вернётся, этот экран обновится сам.</translation>
    </message>
    <message id="paymentsCancelled">
        <source>paymentsCancelled</source>
        <translation>Платёж отменён.</translation>
    </message>
    <message id="paymentsExpired">
        <source>paymentsExpired</source>
        <translation>Срок платежа истёк.</translation>
    </message>
    <message id="paymentsFailed">
        <source>paymentsFailed</source>
        <translation>Платёж не прошёл.</translation>
    </message>
    <message id="paymentsFeatured">
        <source>paymentsFeatured</source>
        <translation>РЕКОМЕНДУЕМ</translation>
    </message>
    <message id="paymentsFieldAdresError">
        <source>paymentsFieldAdresError</source>
        <translation>Адрес должен содержать не менее 10 символов.</translation>
    </message>
    <message id="paymentsFieldEposta">
        <source>paymentsFieldEposta</source>
        <translation>Эл. почта (необязательно)</translation>
    </message>
    <message id="paymentsFieldRequired">
        <source>paymentsFieldRequired</source>
        <translation>Это поле обязательно.</translation>
    </message>
    <message id="paymentsFieldUnvan">
        <source>paymentsFieldUnvan</source>
        <translation>Наименование / ФИО</translation>
    </message>
    <message id="paymentsFieldVergiDairesi">
        <source>paymentsFieldVergiDairesi</source>
        <translation>Налоговая инспекция (необязательно)</translation>
    </message>
    <message id="paymentsFieldVkn">
        <source>paymentsFieldVkn</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message id="paymentsFieldVknError">
        <source>paymentsFieldVknError</source>
        <translation>Введите 10 или 11 цифр.</translation>
    </message>
    <message id="paymentsFieldVknHelp">
        <source>paymentsFieldVknHelp</source>
        <translation>10-значный налоговый номер или 11-значный личный идентификационный номер</translation>
    </message>
    <message id="paymentsFillInvoice">
        <source>paymentsFillInvoice</source>
        <translation>Заполнить</translation>
    </message>
    <message id="paymentsGatewayError">
        <source>paymentsGatewayError</source>
        <translation>Не удалось открыть страницу оплаты. Повторите попытку позже.</translation>
    </message>
    <message id="paymentsHistoryEmpty">
        <source>paymentsHistoryEmpty</source>
        <translation>Платежей пока нет.</translation>
    </message>
    <message id="paymentsHistoryItem">
        <source>paymentsHistoryItem</source>
        <translation>%1 - %2 TL</translation>
    </message>
    <message id="paymentsInvoiceFormTitle">
        <source>paymentsInvoiceFormTitle</source>
        <translation>Изменить реквизиты для счёта</translation>
    </message>
    <message id="paymentsInvoiceMissing">
        <source>paymentsInvoiceMissing</source>
        <translation>Не заполнены реквизиты для счёта</translation>
    </message>
    <message id="paymentsInvoiceMissingHelp">
        <source>paymentsInvoiceMissingHelp</source>
        <translation>Требование закона: без VKN/TCKN, наименования и адреса оплата невозможна.</translation>
    </message>
    <message id="paymentsInvoiceRequired">
        <source>paymentsInvoiceRequired</source>
        <translation>Сначала заполните реквизиты для счёта.</translation>
    </message>
    <message id="paymentsInvoiceSaved">
        <source>paymentsInvoiceSaved</source>
        <translation>Реквизиты для счёта сохранены.</translation>
    </message>
    <message id="paymentsNoPackages">
        <source>paymentsNoPackages</source>
        <translation>Нет активных пакетов. Обратитесь к администратору.</translation>
    </message>
    <message id="paymentsPackageSubtitle">
        <source>paymentsPackageSubtitle</source>
        <translation>%1 SMS - %2 TL</translation>
    </message>
    <message id="paymentsPaidBody">
        <source>paymentsPaidBody</source>
        <translation>Оплата пакета %1 на сумму %2 TL получена. Баланс обновлён.</translation>
    </message>
    <message id="paymentsPaidTitle">
        <source>paymentsPaidTitle</source>
        <translation>Оплата прошла успешно</translation>
    </message>
    <message id="paymentsSelectPackage">
        <source>paymentsSelectPackage</source>
        <translation>Выберите пакет</translation>
    </message>
    <message id="paymentsSelectPackageProvider">
        <source>paymentsSelectPackageProvider</source>
        <translation>Выберите пакет и способ оплаты.</translation>
    </message>
    <message id="paymentsSelectProvider">
        <source>paymentsSelectProvider</source>
        <translation>Способ оплаты</translation>
    </message>
    <message id="paymentsStart">
        <source>paymentsStart</source>
        <translation>Перейти к оплате</translation>
    </message>
    <message id="paymentsStatusExpired">
        <source>paymentsStatusExpired</source>
        <translation>СРОК ИСТЁК</translation>
    </message>
    <message id="paymentsStatusFailed">
        <source>paymentsStatusFailed</source>
        <translation>ОШИБКА</translation>
    </message>
    <message id="paymentsStatusPaid">
        <source>paymentsStatusPaid</source>
        <translation>ОПЛАЧЕН</translation>
    </message>
    <message id="paymentsStatusPending">
        <source>paymentsStatusPending</source>
        <translation>В ОЖИДАНИИ</translation>
    </message>
    <message id="paymentsTabBuy">
        <source>paymentsTabBuy</source>
        <translation>Купить пакет</translation>
    </message>
    <message id="paymentsTabHistory">
        <source>paymentsTabHistory</source>
        <translation>История</translation>
    </message>
    <message id="paymentsTabInvoice">
        <source>paymentsTabInvoice</source>
        <translation>Реквизиты</translation>
    </message>
    <message id="paymentsUrlShown">
        <source>paymentsUrlShown</source>
        <translation>Не удалось открыть страницу оплаты и скопировать её адрес. Откройте этот адрес в браузере, чтобы оплатить:</translation>
    </message>
    <message id="paymentsUrlCopied">
        <source>paymentsUrlCopied</source>
        <translation>Ссылка на оплату скопирована в буфер обмена. Откройте её в браузере.</translation>
    </message>
    <message id="paymentsUrlRefused">
        <source>paymentsUrlRefused</source>
        <translation>Адрес страницы оплаты небезопасен и не был открыт: %1</translation>
    </message>
    <message id="paymentsWaiting">
        <source>paymentsWaiting</source>
        <translation>Ожидание оплаты: %1. Завершите операцию в браузере.</translation>
    </message>
    <message id="reportsDateClear">
        <source>reportsDateClear</source>
        <translation>Очистить</translation>
    </message>
    <message id="reportsDateFilterLabel">
        <source>reportsDateFilterLabel</source>
        <translation>Дата:</translation>
    </message>
    <message id="reportsDateFrom">
        <source>reportsDateFrom</source>
        <translation>С</translation>
    </message>
    <message id="reportsDateTo">
        <source>reportsDateTo</source>
        <translation>По</translation>
    </message>
    <message id="cardSentInRangeTitle">
        <source>cardSentInRangeTitle</source>
        <translation>Отправлено</translation>
    </message>
    <message id="reportsCardsPeriodHint">
        <source>reportsCardsPeriodHint</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="reportsEncodingGsm7">
        <source>reportsEncodingGsm7</source>
        <translation>GSM 7-bit (стандартная)</translation>
    </message>
    <message id="reportsEncodingTitle">
        <source>reportsEncodingTitle</source>
        <translation>Распределение по кодировкам</translation>
    </message>
    <message id="reportsEncodingUcs2">
        <source>reportsEncodingUcs2</source>
        <translation>UCS-2 (турецкие символы)</translation>
    </message>
    <message id="reportsExportCount">
        <source>reportsExportCount</source>
        <translation>Количество</translation>
    </message>
    <message id="reportsExportDone">
        <source>reportsExportDone</source>
        <translation>Отчёт экспортирован</translation>
    </message>
    <message id="reportsExportFigures">
        <source>reportsExportFigures</source>
        <translation>Основные показатели</translation>
    </message>
    <message id="reportsExportItem">
        <source>reportsExportItem</source>
        <translation>Показатель</translation>
    </message>
    <message id="reportsExportRunning">
        <source>reportsExportRunning</source>
        <translation>Экспорт отчёта…</translation>
    </message>
    <message id="reportsExportSection">
        <source>reportsExportSection</source>
        <translation>Раздел</translation>
    </message>
    <message id="reportsExportShare">
        <source>reportsExportShare</source>
        <translation>Доля</translation>
    </message>
    <message id="reportsTopOriginatorsEmpty">
        <source>reportsTopOriginatorsEmpty</source>
        <translation>Нет данных по именам отправителей за этот период</translation>
    </message>
    <message id="reportsTopOriginatorsTitle">
        <source>reportsTopOriginatorsTitle</source>
        <translation>Топ имён отправителей</translation>
    </message>
    <message id="reportsTopRecipientsEmpty">
        <source>reportsTopRecipientsEmpty</source>
        <translation>Нет данных по получателям за этот период</translation>
    </message>
    <message id="reportsTopRecipientsTitle">
        <source>reportsTopRecipientsTitle</source>
        <translation>Топ получателей</translation>
    </message>
    <message id="resellerAccessDeniedBody">
        <source>resellerAccessDeniedBody</source>
        <translation>Этот аккаунт не является реселлерским или ещё не одобрен. Чтобы подать заявку на доступ реселлера, обратитесь к администратору.</translation>
    </message>
    <message id="resellerAccessDeniedTitle">
        <source>resellerAccessDeniedTitle</source>
        <translation>Требуется доступ реселлера</translation>
    </message>
    <message id="resellerActionNewChild">
        <source>resellerActionNewChild</source>
        <translation>Создать клиента</translation>
    </message>
    <message id="resellerActionReverse">
        <source>resellerActionReverse</source>
        <translation>Вернуть</translation>
    </message>
    <message id="resellerActionSaving">
        <source>resellerActionSaving</source>
        <translation>Сохранение...</translation>
    </message>
    <message id="resellerActionTransfer">
        <source>resellerActionTransfer</source>
        <translation>Перевести</translation>
    </message>
    <message id="resellerChildCreatedSnack">
        <source>resellerChildCreatedSnack</source>
        <translation>Субклиент создан.</translation>
    </message>
    <message id="resellerChildrenEmpty">
        <source>resellerChildrenEmpty</source>
        <translation>Субклиентов пока нет. Чтобы начать, нажмите кнопку в правом нижнем углу.</translation>
    </message>
    <message id="resellerChildrenTitle">
        <source>resellerChildrenTitle</source>
        <translation>Мои субклиенты</translation>
    </message>
    <message id="resellerConfirmReverseBody">
        <source>resellerConfirmReverseBody</source>
        <translation>Вся сумма перевода будет возвращена. Продолжить?</translation>
    </message>
    <message id="resellerConfirmReverseTitle">
        <source>resellerConfirmReverseTitle</source>
        <translation>Возврат перевода</translation>
    </message>
    <message id="resellerEmailInvalid">
        <source>resellerEmailInvalid</source>
        <translation>Введите корректный адрес эл. почты.</translation>
    </message>
    <message id="resellerFieldAdminEmail">
        <source>resellerFieldAdminEmail</source>
        <translation>Эл. почта администратора</translation>
    </message>
    <message id="resellerFieldAdminName">
        <source>resellerFieldAdminName</source>
        <translation>Имя и фамилия администратора</translation>
    </message>
    <message id="resellerFieldAdminPassword">
        <source>resellerFieldAdminPassword</source>
        <translation>Пароль администратора</translation>
    </message>
    <message id="resellerFieldName">
        <source>resellerFieldName</source>
        <translation>Название клиента</translation>
    </message>
    <message id="resellerFieldSlug">
        <source>resellerFieldSlug</source>
        <translation>Ключ URL</translation>
    </message>
    <message id="resellerHintAdminPassword">
        <source>resellerHintAdminPassword</source>
        <translation>Не менее 10 символов. Передайте по защищённому каналу.</translation>
    </message>
    <message id="resellerHintSlug">
        <source>resellerHintSlug</source>
        <translation>Только буквы, цифры, дефис и подчёркивание.</translation>
    </message>
    <message id="resellerHistoryEmpty">
        <source>resellerHistoryEmpty</source>
        <translation>Переводов пока нет.</translation>
    </message>
    <message id="resellerHistoryPageInfo">
        <source>resellerHistoryPageInfo</source>
        <translation>Страница %1 / %2</translation>
    </message>
    <message id="resellerNewIntroBody">
        <source>resellerNewIntroBody</source>
        <translation>Создайте субаккаунт из своей панели и настройте его администратора. Начальный баланс можно перевести позже.</translation>
    </message>
    <message id="resellerNewIntroTitle">
        <source>resellerNewIntroTitle</source>
        <translation>Создать субклиента</translation>
    </message>
    <message id="resellerNewSheetSubtitle">
        <source>resellerNewSheetSubtitle</source>
        <translation>Аккаунт и его администратор создаются вместе в одной форме.</translation>
    </message>
    <message id="resellerNewSheetTitle">
        <source>resellerNewSheetTitle</source>
        <translation>Новый субклиент</translation>
    </message>
    <message id="resellerPasswordMinError">
        <source>resellerPasswordMinError</source>
        <translation>Пароль должен содержать не менее 10 символов.</translation>
    </message>
    <message id="resellerPlaceholderName">
        <source>resellerPlaceholderName</source>
        <translation>Пример: Аптека ABC</translation>
    </message>
    <message id="resellerPlaceholderSlug">
        <source>resellerPlaceholderSlug</source>
        <translation>abc-apteka</translation>
    </message>
    <message id="resellerReverseDone">
        <source>resellerReverseDone</source>
        <translation>Перевод отменён.</translation>
    </message>
    <message id="resellerSectionAdminUser">
        <source>resellerSectionAdminUser</source>
        <translation>Администратор</translation>
    </message>
    <message id="resellerSectionTenantInfo">
        <source>resellerSectionTenantInfo</source>
        <translation>Данные аккаунта</translation>
    </message>
    <message id="resellerSummaryAvailable">
        <source>resellerSummaryAvailable</source>
        <translation>Доступный баланс</translation>
    </message>
    <message id="resellerSummaryCreditLimit">
        <source>resellerSummaryCreditLimit</source>
        <translation>Кредитный лимит</translation>
    </message>
    <message id="resellerSummaryDistributed">
        <source>resellerSummaryDistributed</source>
        <translation>Всего распределено</translation>
    </message>
    <message id="resellerSummaryRemainingQuota">
        <source>resellerSummaryRemainingQuota</source>
        <translation>Оставшаяся квота</translation>
    </message>
    <message id="resellerTabHistory">
        <source>resellerTabHistory</source>
        <translation>История переводов</translation>
    </message>
    <message id="resellerTabNew">
        <source>resellerTabNew</source>
        <translation>Новый клиент</translation>
    </message>
    <message id="resellerTabSummary">
        <source>resellerTabSummary</source>
        <translation>Сводка</translation>
    </message>
    <message id="resellerTransferAmount">
        <source>resellerTransferAmount</source>
        <translation>Количество (SMS)</translation>
    </message>
    <message id="resellerTransferAmountError">
        <source>resellerTransferAmountError</source>
        <translation>Введите 1 SMS или больше.</translation>
    </message>
    <message id="resellerTransferAvailableHint">
        <source>resellerTransferAvailableHint</source>
        <translation>Доступно: %1 SMS</translation>
    </message>
    <message id="resellerTransferInsufficient">
        <source>resellerTransferInsufficient</source>
        <translation>Баланса недостаточно.</translation>
    </message>
    <message id="resellerTransferKind">
        <source>resellerTransferKind</source>
        <translation>Тип перевода</translation>
    </message>
    <message id="resellerTransferNote">
        <source>resellerTransferNote</source>
        <translation>Примечание (необязательно)</translation>
    </message>
    <message id="resellerTransferNoteHint">
        <source>resellerTransferNoteHint</source>
        <translation>Пример: продление за май</translation>
    </message>
    <message id="resellerTransferReversed">
        <source>resellerTransferReversed</source>
        <translation>Возвращён</translation>
    </message>
    <message id="resellerTransferSheetTitle">
        <source>resellerTransferSheetTitle</source>
        <translation>%1 - перевод баланса</translation>
    </message>
    <message id="resellerUnlimited">
        <source>resellerUnlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message id="roleAdminOnlyNotice">
        <source>roleAdminOnlyNotice</source>
        <translation>Вносить изменения здесь могут только администраторы.</translation>
    </message>
    <message id="roleSendNotAllowedNotice">
        <source>roleSendNotAllowedNotice</source>
        <translation>Ваша роль позволяет просматривать этот раздел, но не отправлять сообщения.</translation>
    </message>
    <message id="scheduleChangeButton">
        <source>scheduleChangeButton</source>
        <translation>Изменить</translation>
    </message>
    <message id="scheduleDatePickerHelp">
        <source>scheduleDatePickerHelp</source>
        <translation>Дата отправки</translation>
    </message>
    <message id="scheduleModeLater">
        <source>scheduleModeLater</source>
        <translation>Запланировать</translation>
    </message>
    <message id="scheduleModeLaterHint">
        <source>scheduleModeLaterHint</source>
        <translation>Сообщение ставится в очередь на указанные дату и время.</translation>
    </message>
    <message id="scheduleModeNow">
        <source>scheduleModeNow</source>
        <translation>Отправить сейчас</translation>
    </message>
    <message id="scheduleModeNowHint">
        <source>scheduleModeNowHint</source>
        <translation>Сообщение сразу ставится в очередь; отправка начнётся в течение нескольких минут.</translation>
    </message>
    <message id="scheduleNotSelected">
        <source>scheduleNotSelected</source>
        <translation>Дата не выбрана</translation>
    </message>
    <message id="scheduleQueuedSnack">
        <source>scheduleQueuedSnack</source>
        <translation>Запланировано сообщений: %1</translation>
    </message>
    <message id="scheduleRequiredError">
        <source>scheduleRequiredError</source>
        <translation>Чтобы запланировать отправку, сначала выберите дату.</translation>
    </message>
    <message id="scheduleSectionTitle">
        <source>scheduleSectionTitle</source>
        <translation>Время отправки</translation>
    </message>
    <message id="scheduleSelectButton">
        <source>scheduleSelectButton</source>
        <translation>Выбрать дату</translation>
    </message>
    <message id="scheduleSubmitDefault">
        <source>scheduleSubmitDefault</source>
        <translation>Запланировать</translation>
    </message>
    <message id="scheduleSubmitWithCount">
        <source>scheduleSubmitWithCount</source>
        <translation>Запланировать (получателей: %1)</translation>
    </message>
    <message id="scheduleTooSoonError">
        <source>scheduleTooSoonError</source>
        <translation>Запланированное время должно быть не раньше чем через 1 минуту.</translation>
    </message>
    <message id="scheduledCancelConfirmBody">
        <source>scheduledCancelConfirmBody</source>
        <translation>Это действие нельзя отменить. Сообщение будет удалено из очереди, а зарезервированные кредиты будут возвращены.</translation>
    </message>
    <message id="scheduledCancelConfirmTitle">
        <source>scheduledCancelConfirmTitle</source>
        <translation>Снять это сообщение с расписания?</translation>
    </message>
    <message id="scheduledCancelSuccess">
        <source>scheduledCancelSuccess</source>
        <translation>Запланированное сообщение отменено</translation>
    </message>
    <message id="scheduledCancelSuccessWithCredits">
        <source>scheduledCancelSuccessWithCredits</source>
        <translation>Запланированное сообщение отменено. Возвращено кредитов: %1.</translation>
    </message>
    <message id="scheduledCancelTooltip">
        <source>scheduledCancelTooltip</source>
        <translation>Снять с расписания</translation>
    </message>
    <message id="scheduledEditBodyLabel">
        <source>scheduledEditBodyLabel</source>
        <translation>Текст сообщения</translation>
    </message>
    <message id="scheduledEditRunAtLabel">
        <source>scheduledEditRunAtLabel</source>
        <translation>Время отправки</translation>
    </message>
    <message id="scheduledEditSuccess">
        <source>scheduledEditSuccess</source>
        <translation>Запланированное сообщение обновлено</translation>
    </message>
    <message id="scheduledEditTitle">
        <source>scheduledEditTitle</source>
        <translation>Изменить запланированное сообщение</translation>
    </message>
    <message id="scheduledEmptyHint">
        <source>scheduledEmptyHint</source>
        <translation>Чтобы запланировать сообщения, выберите «Запланировать» на экране «Отправить SMS».</translation>
    </message>
    <message id="scheduledEmptyTitle">
        <source>scheduledEmptyTitle</source>
        <translation>По этому фильтру запланированных сообщений нет</translation>
    </message>
    <message id="scheduledFilterAll">
        <source>scheduledFilterAll</source>
        <translation>Все</translation>
    </message>
    <message id="scheduledPartsLabel">
        <source>scheduledPartsLabel</source>
        <translation>Частей: %1</translation>
    </message>
    <message id="scheduledRecipientsLabel">
        <source>scheduledRecipientsLabel</source>
        <translation>Получателей: %1</translation>
    </message>
    <message id="scheduledStatCancelled">
        <source>scheduledStatCancelled</source>
        <translation>ОТМЕНЕНО</translation>
    </message>
    <message id="scheduledStatFired">
        <source>scheduledStatFired</source>
        <translation>ОТПРАВЛЕНО</translation>
    </message>
    <message id="scheduledStatPending">
        <source>scheduledStatPending</source>
        <translation>ОЖИДАЮТ</translation>
    </message>
    <message id="scheduledStatusPending">
        <source>scheduledStatusPending</source>
        <translation>Ожидает</translation>
    </message>
    <message id="sectionMonthlyChartEmpty">
        <source>sectionMonthlyChartEmpty</source>
        <translation>Сообщения ещё не отправлялись</translation>
    </message>
    <message id="sectionMonthlyChartTitle">
        <source>sectionMonthlyChartTitle</source>
        <translation>Последние 12 месяцев - объём сообщений</translation>
    </message>
    <message id="sectionQuickActionsTitle">
        <source>sectionQuickActionsTitle</source>
        <translation>Быстрые действия</translation>
    </message>
    <message id="sectionStatusBreakdownTitle">
        <source>sectionStatusBreakdownTitle</source>
        <translation>Распределение по статусам</translation>
    </message>
    <message id="sendSmsAllFailedSnack">
        <source>sendSmsAllFailedSnack</source>
        <translation>Не удалось отправить ни одного сообщения</translation>
    </message>
    <message id="sendSmsBalanceWarning">
        <source>sendSmsBalanceWarning</source>
        <translation>Баланса недостаточно. Доступно частей: %1, требуется: %2</translation>
    </message>
    <message id="sendSmsCharLimit">
        <source>sendSmsCharLimit</source>
        <translation>Лимит: %1</translation>
    </message>
    <message id="sendSmsCharUnit">
        <source>sendSmsCharUnit</source>
        <translation>симв.</translation>
    </message>
    <message id="sendSmsLegalNoticeAdd">
        <source>sendSmsLegalNoticeAdd</source>
        <translation>Добавить текст отписки</translation>
    </message>
    <message id="sendSmsLegalNoticeAdded">
        <source>sendSmsLegalNoticeAdded</source>
        <translation>Текст отписки добавлен</translation>
    </message>
    <message id="sendSmsMessageLabel">
        <source>sendSmsMessageLabel</source>
        <translation>Текст сообщения</translation>
    </message>
    <message id="sendSmsMessagePlaceholder">
        <source>sendSmsMessagePlaceholder</source>
        <translation>Введите сообщение...</translation>
    </message>
    <message id="sendSmsMessageRequired">
        <source>sendSmsMessageRequired</source>
        <translation>Текст сообщения не может быть пустым</translation>
    </message>
    <message id="sendSmsPartsUnit">
        <source>sendSmsPartsUnit</source>
        <translation>част.</translation>
    </message>
    <message id="sendSmsPickFromContacts">
        <source>sendSmsPickFromContacts</source>
        <translation>Добавить из контактов</translation>
    </message>
    <message id="sendSmsRecipientsCount">
        <source>sendSmsRecipientsCount</source>
        <translation>Найдено получателей: %1</translation>
    </message>
    <message id="sendSmsRecipientsHint">
        <source>sendSmsRecipientsHint</source>
        <translation>По одному номеру в строке или через запятую/пробел</translation>
    </message>
    <message id="sendSmsRecipientsLabel">
        <source>sendSmsRecipientsLabel</source>
        <translation>Получатели</translation>
    </message>
    <message id="sendSmsRecipientsPlaceholder">
        <source>sendSmsRecipientsPlaceholder</source>
        <translation>5xxxxxxxxx
5xxxxxxxxx, 5xxxxxxxxx</translation>
    </message>
    <message id="sendSmsRecipientsRequired">
        <source>sendSmsRecipientsRequired</source>
        <translation>Добавьте хотя бы одного получателя</translation>
    </message>
    <message id="sendSmsSenderDefaultHint">
        <source>sendSmsSenderDefaultHint</source>
        <translation>Оставьте пустым, чтобы использовать имя отправителя вашей компании по умолчанию.</translation>
    </message>
    <message id="sendSmsSenderHint">
        <source>sendSmsSenderHint</source>
        <translation>Короткое имя, одобренное BTK (макс. 11 символов, буквы+цифры)</translation>
    </message>
    <message id="sendSmsSenderLabel">
        <source>sendSmsSenderLabel</source>
        <translation>Имя отправителя</translation>
    </message>
    <message id="sendSmsSenderPlaceholder">
        <source>sendSmsSenderPlaceholder</source>
        <translation>Пример: KALVENTO</translation>
    </message>
    <message id="sendSmsSubmitDefault">
        <source>sendSmsSubmitDefault</source>
        <translation>Отправить</translation>
    </message>
    <message id="sendSmsSubmitWithCount">
        <source>sendSmsSubmitWithCount</source>
        <translation>Отправить (получателей: %1)</translation>
    </message>
    <message id="sendSmsSubtitle">
        <source>sendSmsSubtitle</source>
        <translation>Доступно частей: %1</translation>
    </message>
    <message id="sendSmsSuccessSnack">
        <source>sendSmsSuccessSnack</source>
        <translation>Поставлено в очередь сообщений: %1</translation>
    </message>
    <message id="sendSmsSummaryBalance">
        <source>sendSmsSummaryBalance</source>
        <translation>Текущий баланс:</translation>
    </message>
    <message id="sendSmsSummaryParts">
        <source>sendSmsSummaryParts</source>
        <translation>%1 част.</translation>
    </message>
    <message id="sendSmsSummaryTotal">
        <source>sendSmsSummaryTotal</source>
        <translation>Будет списано:</translation>
    </message>
    <message id="sendSmsTooManyRecipients">
        <source>sendSmsTooManyRecipients</source>
        <translation>За одну отправку можно указать не более %1 получателей. Для больших списков используйте раздел «Массовая рассылка».</translation>
    </message>
    <message id="sessionExpired">
        <source>sessionExpired</source>
        <translation>Срок действия сеанса истёк. В целях безопасности войдите снова.</translation>
    </message>
    <message id="sessionExpiresSoon">
        <source>sessionExpiresSoon</source>
        <translation>В целях безопасности срок действия сеанса истечёт через несколько дней. После этого потребуется войти снова.</translation>
    </message>
    <message id="settingsAlertAdminOnly">
        <source>settingsAlertAdminOnly</source>
        <translation>Изменять эти настройки могут только администраторы.</translation>
    </message>
    <message id="settingsAlertEmailsHint">
        <source>settingsAlertEmailsHint</source>
        <translation>Через запятую (не более 5 адресов)</translation>
    </message>
    <message id="settingsAlertEmailsLabel">
        <source>settingsAlertEmailsLabel</source>
        <translation>Адреса для уведомлений</translation>
    </message>
    <message id="settingsAlertSaved">
        <source>settingsAlertSaved</source>
        <translation>Настройки уведомлений о балансе обновлены</translation>
    </message>
    <message id="settingsAlertTest">
        <source>settingsAlertTest</source>
        <translation>Отправить тест</translation>
    </message>
    <message id="settingsAlertTestQueued">
        <source>settingsAlertTestQueued</source>
        <translation>Тестовое уведомление поставлено в очередь</translation>
    </message>
    <message id="settingsAlertThresholdInvalid">
        <source>settingsAlertThresholdInvalid</source>
        <translation>«%1» не является целым числом.</translation>
    </message>
    <message id="settingsAlertThresholdsHint">
        <source>settingsAlertThresholdsHint</source>
        <translation>Через запятую (1-5 значений). Пример: 500, 100</translation>
    </message>
    <message id="settingsAlertThresholdsLabel">
        <source>settingsAlertThresholdsLabel</source>
        <translation>Пороги баланса</translation>
    </message>
    <message id="settingsAlertThresholdsRequired">
        <source>settingsAlertThresholdsRequired</source>
        <translation>Укажите хотя бы один порог</translation>
    </message>
    <message id="settingsKvkkConfirmBody">
        <source>settingsKvkkConfirmBody</source>
        <translation>Отзыв согласия повлияет на услуги аккаунта и отчётность.</translation>
    </message>
    <message id="settingsKvkkConfirmTitle">
        <source>settingsKvkkConfirmTitle</source>
        <translation>Отправить запрос на отзыв?</translation>
    </message>
    <message id="settingsKvkkConfirmYes">
        <source>settingsKvkkConfirmYes</source>
        <translation>Отправить запрос</translation>
    </message>
    <message id="settingsKvkkConsentAt">
        <source>settingsKvkkConsentAt</source>
        <translation>Дата согласия</translation>
    </message>
    <message id="settingsKvkkConsentNone">
        <source>settingsKvkkConsentNone</source>
        <translation>Запись о согласии пока не найдена</translation>
    </message>
    <message id="settingsKvkkConsentTitle">
        <source>settingsKvkkConsentTitle</source>
        <translation>Согласие на обработку данных / KVKK дано</translation>
    </message>
    <message id="settingsKvkkReasonHint">
        <source>settingsKvkkReasonHint</source>
        <translation>Кратко опишите причину (не более 500 символов)</translation>
    </message>
    <message id="settingsKvkkReasonLabel">
        <source>settingsKvkkReasonLabel</source>
        <translation>Причина (необязательно)</translation>
    </message>
    <message id="settingsKvkkRevokeBody">
        <source>settingsKvkkRevokeBody</source>
        <translation>Чтобы отозвать данное вами согласие KVKK / на обработку данных, заполните форму ниже. Запрос будет обработан в течение 10 рабочих дней.</translation>
    </message>
    <message id="settingsKvkkRevokeTitle">
        <source>settingsKvkkRevokeTitle</source>
        <translation>Отозвать согласие</translation>
    </message>
    <message id="settingsKvkkSent">
        <source>settingsKvkkSent</source>
        <translation>Ваш запрос получен</translation>
    </message>
    <message id="settingsKvkkSubmit">
        <source>settingsKvkkSubmit</source>
        <translation>Отправить запрос на отзыв</translation>
    </message>
    <message id="settingsPasswordConfirm">
        <source>settingsPasswordConfirm</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message id="settingsPasswordCurrent">
        <source>settingsPasswordCurrent</source>
        <translation>Текущий пароль</translation>
    </message>
    <message id="settingsPasswordHide">
        <source>settingsPasswordHide</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message id="settingsPasswordIntro">
        <source>settingsPasswordIntro</source>
        <translation>Введите текущий пароль и задайте новый пароль длиной не менее 12 символов.</translation>
    </message>
    <message id="settingsPasswordMin12">
        <source>settingsPasswordMin12</source>
        <translation>Не менее 12 символов</translation>
    </message>
    <message id="settingsPasswordMismatch">
        <source>settingsPasswordMismatch</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="settingsPasswordNew">
        <source>settingsPasswordNew</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="settingsPasswordRequired">
        <source>settingsPasswordRequired</source>
        <translation>Это поле обязательно</translation>
    </message>
    <message id="settingsPasswordSave">
        <source>settingsPasswordSave</source>
        <translation>Обновить пароль</translation>
    </message>
    <message id="settingsPasswordSaved">
        <source>settingsPasswordSaved</source>
        <translation>Пароль обновлён</translation>
    </message>
    <message id="settingsPasswordShow">
        <source>settingsPasswordShow</source>
        <translation>Показать пароль</translation>
    </message>
    <message id="settingsProfileDefaultOriginator">
        <source>settingsProfileDefaultOriginator</source>
        <translation>Имя отправителя по умолчанию</translation>
    </message>
    <message id="settingsProfileDefaultOriginatorHint">
        <source>settingsProfileDefaultOriginatorHint</source>
        <translation>Одобрено BTK (макс. 11 символов)</translation>
    </message>
    <message id="settingsProfileName">
        <source>settingsProfileName</source>
        <translation>Имя и фамилия</translation>
    </message>
    <message id="settingsProfileNameRequired">
        <source>settingsProfileNameRequired</source>
        <translation>Имя должно содержать не менее 2 символов</translation>
    </message>
    <message id="settingsProfileSaved">
        <source>settingsProfileSaved</source>
        <translation>Профиль обновлён</translation>
    </message>
    <message id="settingsProfileTenantName">
        <source>settingsProfileTenantName</source>
        <translation>Название организации</translation>
    </message>
    <message id="settingsProfileTenantSection">
        <source>settingsProfileTenantSection</source>
        <translation>Настройки организации / аккаунта</translation>
    </message>
    <message id="settingsProfileWebhookUrl">
        <source>settingsProfileWebhookUrl</source>
        <translation>URL вебхука</translation>
    </message>
    <message id="settingsTabBalanceAlert">
        <source>settingsTabBalanceAlert</source>
        <translation>Уведомления о балансе</translation>
    </message>
    <message id="settingsTabKvkk">
        <source>settingsTabKvkk</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="settingsTabProfile">
        <source>settingsTabProfile</source>
        <translation>Профиль</translation>
    </message>
    <message id="signInInterrupted">
        <source>signInInterrupted</source>
        <translation>Не удалось завершить вход: соединение было прервано. Проверьте подключение к интернету и войдите снова.</translation>
    </message>
    <message id="signInStorageFailed">
        <source>signInStorageFailed</source>
        <translation>Не удалось завершить вход: данные сеанса не удалось сохранить на этом устройстве. Проверьте настройки безопасности устройства (блокировка экрана, доступ к хранилищу) и повторите попытку.</translation>
    </message>
    <message id="keyringMissingTitle">
        <source>keyringMissingTitle</source>
        <translation>На этом рабочем столе нет связки ключей</translation>
    </message>
    <message id="keyringMissingBody">
        <source>keyringMissingBody</source>
        <translation>Kalvento хранит сеанс в связке ключей рабочего стола (Secret Service), а на этом рабочем столе её нет. Чтобы оставаться в системе между запусками, установите её, например GNOME Keyring, KeePassXC с интеграцией Secret Service или KWallet, и запустите Kalvento снова.</translation>
    </message>
    <message id="keyringRunOnlyOffer">
        <source>keyringRunOnlyOffer</source>
        <translation>Можно также оставаться в системе до выхода из Kalvento: сеанс тогда хранится только в памяти, нигде не записывается, а при следующем запуске нужно войти снова.</translation>
    </message>
    <message id="keyringRunOnlyAccept">
        <source>keyringRunOnlyAccept</source>
        <translation>Оставаться в системе до выхода</translation>
    </message>
    <message id="keyringRunOnlyDecline">
        <source>keyringRunOnlyDecline</source>
        <translation>Не сейчас</translation>
    </message>
    <message id="keyringRunOnlyNote">
        <source>keyringRunOnlyNote</source>
        <translation>Сеанс хранится только в памяти до выхода из Kalvento. При следующем запуске нужно будет войти снова.</translation>
    </message>
    <message id="smsDetailCost">
        <source>smsDetailCost</source>
        <translation>Стоимость</translation>
    </message>
    <message id="smsDetailCreated">
        <source>smsDetailCreated</source>
        <translation>Создано</translation>
    </message>
    <message id="smsDetailEncoding">
        <source>smsDetailEncoding</source>
        <translation>Кодировка</translation>
    </message>
    <message id="smsDetailGateway">
        <source>smsDetailGateway</source>
        <translation>Шлюз</translation>
    </message>
    <message id="smsDetailMasked">
        <source>smsDetailMasked</source>
        <translation>Скрыто</translation>
    </message>
    <message id="smsDetailNoRecipients">
        <source>smsDetailNoRecipients</source>
        <translation>Получатели не найдены</translation>
    </message>
    <message id="smsDetailRecipients">
        <source>smsDetailRecipients</source>
        <translation>Получателей: %1</translation>
    </message>
    <message id="smsRulesDeleteBody">
        <source>smsRulesDeleteBody</source>
        <translation>Правило «%1» будет удалено. Это действие нельзя отменить.</translation>
    </message>
    <message id="smsRulesDeleteSuccess">
        <source>smsRulesDeleteSuccess</source>
        <translation>Правило удалено.</translation>
    </message>
    <message id="smsRulesDeleteTitle">
        <source>smsRulesDeleteTitle</source>
        <translation>Удалить правило?</translation>
    </message>
    <message id="smsRulesEmpty">
        <source>smsRulesEmpty</source>
        <translation>Правил SMS пока нет</translation>
    </message>
    <message id="smsRulesEmptyHint">
        <source>smsRulesEmptyHint</source>
        <translation>Задайте часы работы врачей в будни / выходные / обеденный перерыв.</translation>
    </message>
    <message id="smsRulesFieldEnd">
        <source>smsRulesFieldEnd</source>
        <translation>Конец</translation>
    </message>
    <message id="smsRulesFieldGenderFilter">
        <source>smsRulesFieldGenderFilter</source>
        <translation>Фильтр по полу</translation>
    </message>
    <message id="smsRulesFieldInnerLines">
        <source>smsRulesFieldInnerLines</source>
        <translation>Внутренние линии</translation>
    </message>
    <message id="smsRulesFieldLunchActive">
        <source>smsRulesFieldLunchActive</source>
        <translation>Есть обеденный перерыв</translation>
    </message>
    <message id="smsRulesFieldName">
        <source>smsRulesFieldName</source>
        <translation>Название правила</translation>
    </message>
    <message id="smsRulesFieldOuterLines">
        <source>smsRulesFieldOuterLines</source>
        <translation>Внешние линии</translation>
    </message>
    <message id="smsRulesFieldStart">
        <source>smsRulesFieldStart</source>
        <translation>Начало</translation>
    </message>
    <message id="smsRulesFormEditTitle">
        <source>smsRulesFormEditTitle</source>
        <translation>Изменить правило</translation>
    </message>
    <message id="smsRulesFormNewTitle">
        <source>smsRulesFormNewTitle</source>
        <translation>Новое правило SMS</translation>
    </message>
    <message id="smsRulesGenderFemale">
        <source>smsRulesGenderFemale</source>
        <translation>Только женщины</translation>
    </message>
    <message id="smsRulesGenderHint">
        <source>smsRulesGenderHint</source>
        <translation>Если выбрано «только», контакты с неуказанным полом исключаются.</translation>
    </message>
    <message id="smsRulesGenderMale">
        <source>smsRulesGenderMale</source>
        <translation>Только мужчины</translation>
    </message>
    <message id="smsRulesLinesLabel">
        <source>smsRulesLinesLabel</source>
        <translation>Внешние: %1 | Внутренние: %2</translation>
    </message>
    <message id="smsRulesLunchLabel">
        <source>smsRulesLunchLabel</source>
        <translation>Обед: %1</translation>
    </message>
    <message id="smsRulesNew">
        <source>smsRulesNew</source>
        <translation>Новое правило</translation>
    </message>
    <message id="smsRulesSaturdayLabel">
        <source>smsRulesSaturdayLabel</source>
        <translation>Суббота: %1</translation>
    </message>
    <message id="smsRulesSectionSaturday">
        <source>smsRulesSectionSaturday</source>
        <translation>Суббота</translation>
    </message>
    <message id="smsRulesSectionSunday">
        <source>smsRulesSectionSunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message id="smsRulesSectionWeekday">
        <source>smsRulesSectionWeekday</source>
        <translation>Будни</translation>
    </message>
    <message id="smsRulesSundayLabel">
        <source>smsRulesSundayLabel</source>
        <translation>Воскресенье: %1</translation>
    </message>
    <message id="smsRulesWeekdayLabel">
        <source>smsRulesWeekdayLabel</source>
        <translation>Будни: %1</translation>
    </message>
    <message id="statusCancelled">
        <source>statusCancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="statusDelivered">
        <source>statusDelivered</source>
        <translation>Доставлено</translation>
    </message>
    <message id="statusQueued">
        <source>statusQueued</source>
        <translation>В очереди</translation>
    </message>
    <message id="templatesCardActive">
        <source>templatesCardActive</source>
        <translation>АКТИВЕН</translation>
    </message>
    <message id="templatesCardInactive">
        <source>templatesCardInactive</source>
        <translation>НЕАКТИВЕН</translation>
    </message>
    <message id="templatesCharCount">
        <source>templatesCharCount</source>
        <translation>%1 / %2 симв.</translation>
    </message>
    <message id="templatesCreatedSnack">
        <source>templatesCreatedSnack</source>
        <translation>Шаблон создан</translation>
    </message>
    <message id="templatesDeleteBody">
        <source>templatesDeleteBody</source>
        <translation>Шаблон «%1» будет удалён. Это действие нельзя отменить.</translation>
    </message>
    <message id="templatesDeleteTitle">
        <source>templatesDeleteTitle</source>
        <translation>Удалить шаблон?</translation>
    </message>
    <message id="templatesDeletedSnack">
        <source>templatesDeletedSnack</source>
        <translation>Шаблон удалён</translation>
    </message>
    <message id="templatesDetectedVars">
        <source>templatesDetectedVars</source>
        <translation>Найденные переменные:</translation>
    </message>
    <message id="templatesEditTitle">
        <source>templatesEditTitle</source>
        <translation>Изменить шаблон</translation>
    </message>
    <message id="templatesEmpty">
        <source>templatesEmpty</source>
        <translation>Шаблонов пока нет</translation>
    </message>
    <message id="templatesEncodingLabel">
        <source>templatesEncodingLabel</source>
        <translation>Кодировка:</translation>
    </message>
    <message id="templatesFieldBody">
        <source>templatesFieldBody</source>
        <translation>Текст сообщения</translation>
    </message>
    <message id="templatesFieldBodyHint">
        <source>templatesFieldBodyHint</source>
        <translation>Для переменных используйте двойные фигурные скобки (пример: имя, фамилия)</translation>
    </message>
    <message id="templatesFieldIsActiveHint">
        <source>templatesFieldIsActiveHint</source>
        <translation>Неактивные шаблоны не показываются на экране «Отправить SMS»</translation>
    </message>
    <message id="templatesFieldName">
        <source>templatesFieldName</source>
        <translation>Название шаблона</translation>
    </message>
    <message id="templatesNewButton">
        <source>templatesNewButton</source>
        <translation>Новый шаблон</translation>
    </message>
    <message id="templatesSavedSnack">
        <source>templatesSavedSnack</source>
        <translation>Шаблон сохранён</translation>
    </message>
    <message id="templatesSearchHint">
        <source>templatesSearchHint</source>
        <translation>Поиск по названию или тексту...</translation>
    </message>
    <message id="templatesSendWith">
        <source>templatesSendWith</source>
        <translation>Отправить по этому шаблону</translation>
    </message>
    <message id="templatesStatInactive">
        <source>templatesStatInactive</source>
        <translation>Неактивные</translation>
    </message>
    <message id="templatesStatusInactive">
        <source>templatesStatusInactive</source>
        <translation>Неактивные</translation>
    </message>
    <message id="twoFactorCodeLabel">
        <source>twoFactorCodeLabel</source>
        <translation>Код подтверждения</translation>
    </message>
    <message id="twoFactorInvalidCode">
        <source>twoFactorInvalidCode</source>
        <translation>Не удалось проверить код. Проверьте его; если срок его действия истёк, вернитесь ко входу и повторите попытку.</translation>
    </message>
    <message id="twoFactorPrompt">
        <source>twoFactorPrompt</source>
        <translation>Введите 6-значный код из приложения-аутентификатора</translation>
    </message>
    <message id="twoFactorRecoveryLabel">
        <source>twoFactorRecoveryLabel</source>
        <translation>Код восстановления</translation>
    </message>
    <message id="twoFactorRecoveryPrompt">
        <source>twoFactorRecoveryPrompt</source>
        <translation>Введите один из кодов восстановления, сохранённых ранее</translation>
    </message>
    <message id="twoFactorSetupNotice">
        <source>twoFactorSetupNotice</source>
        <translation>Для вашей учётной записи обязательна двухэтапная проверка, но она ещё не настроена. Вы можете за несколько минут настроить её в веб-панели, а затем снова войти в приложение.</translation>
    </message>
    <message id="twoFactorSetupOpenWeb">
        <source>twoFactorSetupOpenWeb</source>
        <translation>Настроить в веб-панели</translation>
    </message>
    <message id="twoFactorSubmit">
        <source>twoFactorSubmit</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="twoFactorTitle">
        <source>twoFactorTitle</source>
        <translation>Двухэтапная проверка</translation>
    </message>
    <message id="twoFactorUseRecovery">
        <source>twoFactorUseRecovery</source>
        <translation>Использовать код восстановления</translation>
    </message>
    <message id="twoFactorUseTotp">
        <source>twoFactorUseTotp</source>
        <translation>Использовать код из приложения-аутентификатора</translation>
    </message>
    <message id="updateAvailableBody">
        <source>updateAvailableBody</source>
        <translation>Вышла версия Kalvento %1. Рекомендуем обновиться, чтобы получить новые функции и исправления.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>updateAvailableTitle</source>
        <translation>Доступно обновление</translation>
    </message>
    <message id="updateCopyLink">
        <source>updateCopyLink</source>
        <translation>Копировать адрес</translation>
    </message>
    <message id="updateLater">
        <source>updateLater</source>
        <translation>Напомнить позже</translation>
    </message>
    <message id="updateLinkCopied">
        <source>updateLinkCopied</source>
        <translation>Адрес скопирован.</translation>
    </message>
    <message id="updateNow">
        <source>updateNow</source>
        <translation>Обновить</translation>
    </message>
    <message id="updateOpenFailed">
        <source>updateOpenFailed</source>
        <translation>Не удалось открыть страницу загрузки. Чтобы скачать новую версию, вставьте адрес ниже в браузер.</translation>
    </message>
    <message id="updateReleaseNotes">
        <source>updateReleaseNotes</source>
        <translation>Что нового:</translation>
    </message>
    <message id="waQrConfirmStop">
        <source>waQrConfirmStop</source>
        <translation>Подключение к WhatsApp будет разорвано. Подтвердить?</translation>
    </message>
    <message id="waQrConnect">
        <source>waQrConnect</source>
        <translation>Создать QR-код</translation>
    </message>
    <message id="waQrConnectedOk">
        <source>waQrConnectedOk</source>
        <translation>Подключение активно</translation>
    </message>
    <message id="waQrCurrentStatus">
        <source>waQrCurrentStatus</source>
        <translation>Статус подключения</translation>
    </message>
    <message id="waQrDisconnect">
        <source>waQrDisconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="waQrErrorBadSession">
        <source>waQrErrorBadSession</source>
        <translation>Данные сеанса повреждены. Отсканируйте QR-код ещё раз.</translation>
    </message>
    <message id="waQrErrorConflict">
        <source>waQrErrorConflict</source>
        <translation>Этот номер открыт в WhatsApp Web на другом устройстве. Закройте другой сеанс и подключитесь снова.</translation>
    </message>
    <message id="waQrErrorConnectionClosed">
        <source>waQrErrorConnectionClosed</source>
        <translation>Соединение временно прервано. Выполняется автоматическое переподключение.</translation>
    </message>
    <message id="waQrErrorConnectionTimeout">
        <source>waQrErrorConnectionTimeout</source>
        <translation>Истекло время ожидания соединения. Система переподключается.</translation>
    </message>
    <message id="waQrErrorForbidden">
        <source>waQrErrorForbidden</source>
        <translation>Ваш аккаунт WhatsApp запретил доступ.</translation>
    </message>
    <message id="waQrErrorLoggedOut">
        <source>waQrErrorLoggedOut</source>
        <translation>Сеанс WhatsApp был завершён с вашего телефона, или аккаунт заблокирован. Отсканируйте QR-код ещё раз.</translation>
    </message>
    <message id="waQrErrorMultideviceMismatch">
        <source>waQrErrorMultideviceMismatch</source>
        <translation>Ошибка режима нескольких устройств. Обновите WhatsApp.</translation>
    </message>
    <message id="waQrErrorQrExpired">
        <source>waQrErrorQrExpired</source>
        <translation>Срок действия QR-кода истёк. Создайте новый.</translation>
    </message>
    <message id="waQrErrorRestartRequired">
        <source>waQrErrorRestartRequired</source>
        <translation>Требуется перезапуск сеанса WhatsApp.</translation>
    </message>
    <message id="waQrErrorUnknown">
        <source>waQrErrorUnknown</source>
        <translation>Произошла неизвестная ошибка подключения.</translation>
    </message>
    <message id="waQrHowto1">
        <source>waQrHowto1</source>
        <translation>Откройте на телефоне WhatsApp &gt; Связанные устройства.</translation>
    </message>
    <message id="waQrHowto2">
        <source>waQrHowto2</source>
        <translation>Нажмите «Привязка устройства».</translation>
    </message>
    <message id="waQrHowto3">
        <source>waQrHowto3</source>
        <translation>Отсканируйте QR-код на этом экране.</translation>
    </message>
    <message id="waQrHowtoTitle">
        <source>waQrHowtoTitle</source>
        <translation>Как подключиться?</translation>
    </message>
    <message id="waQrLoading">
        <source>waQrLoading</source>
        <translation>Подготовка QR-кода...</translation>
    </message>
    <message id="waQrPhone">
        <source>waQrPhone</source>
        <translation>Номер</translation>
    </message>
    <message id="waQrScanInstructions">
        <source>waQrScanInstructions</source>
        <translation>Отсканируйте QR-код в WhatsApp на телефоне</translation>
    </message>
    <message id="waQrStatusBanned">
        <source>waQrStatusBanned</source>
        <translation>Заблокирован</translation>
    </message>
    <message id="waQrStatusConnected">
        <source>waQrStatusConnected</source>
        <translation>Подключено</translation>
    </message>
    <message id="waQrStatusDisconnected">
        <source>waQrStatusDisconnected</source>
        <translation>Отключено</translation>
    </message>
    <message id="waQrStatusNone">
        <source>waQrStatusNone</source>
        <translation>Не подключено</translation>
    </message>
    <message id="waQrStatusPending">
        <source>waQrStatusPending</source>
        <translation>Подготовка</translation>
    </message>
    <message id="waQrStatusQrReady">
        <source>waQrStatusQrReady</source>
        <translation>Ожидание сканирования</translation>
    </message>
    <message id="waQrSubtitle">
        <source>waQrSubtitle</source>
        <translation>Отсканируйте QR-код телефоном — сообщения будут отправляться с вашего личного аккаунта.</translation>
    </message>
    <message id="waQrTitle">
        <source>waQrTitle</source>
        <translation>Привязка WhatsApp по QR-коду</translation>
    </message>
    <message id="weekdayFri">
        <source>weekdayFri</source>
        <translation>Пт</translation>
    </message>
    <message id="weekdayMon">
        <source>weekdayMon</source>
        <translation>Пн</translation>
    </message>
    <message id="weekdaySat">
        <source>weekdaySat</source>
        <translation>Сб</translation>
    </message>
    <message id="weekdaySun">
        <source>weekdaySun</source>
        <translation>Вс</translation>
    </message>
    <message id="weekdayThu">
        <source>weekdayThu</source>
        <translation>Чт</translation>
    </message>
    <message id="weekdayTue">
        <source>weekdayTue</source>
        <translation>Вт</translation>
    </message>
    <message id="weekdayWed">
        <source>weekdayWed</source>
        <translation>Ср</translation>
    </message>
    <message id="commonOk">
        <source>commonOk</source>
        <translation>ОК</translation>
    </message>
    <message id="localePickerTitle">
        <source>localePickerTitle</source>
        <translation>Dil / Language</translation>
    </message>
    <message id="scheduleTimePickerHelp">
        <source>scheduleTimePickerHelp</source>
        <translation>Время отправки</translation>
    </message>
    <message id="timePickerHour">
        <source>timePickerHour</source>
        <translation>Часы</translation>
    </message>
    <message id="timePickerMinute">
        <source>timePickerMinute</source>
        <translation>Минуты</translation>
    </message>
    <message id="bulkCancelButton">
        <source>bulkCancelButton</source>
        <translation>Остановить рассылку</translation>
    </message>
    <message id="bulkCancelConfirmYes">
        <source>bulkCancelConfirmYes</source>
        <translation>Остановить рассылку</translation>
    </message>
    <message id="bulkDetailStatusLabel">
        <source>bulkDetailStatusLabel</source>
        <translation>Статус</translation>
    </message>
    <message id="bulkFormBodyLabel">
        <source>bulkFormBodyLabel</source>
        <translation>Текст сообщения</translation>
    </message>
    <message id="bulkFormNameLabel">
        <source>bulkFormNameLabel</source>
        <translation>Название рассылки</translation>
    </message>
    <message id="bulkFormOriginatorLabel">
        <source>bulkFormOriginatorLabel</source>
        <translation>Имя отправителя</translation>
    </message>
    <message id="bulkListLoadMore">
        <source>bulkListLoadMore</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message id="bulkStatusCancelled">
        <source>bulkStatusCancelled</source>
        <translation>Отменена</translation>
    </message>
    <message id="bulkStatusFailed">
        <source>bulkStatusFailed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="bulkStatusQueued">
        <source>bulkStatusQueued</source>
        <translation>В очереди</translation>
    </message>
    <message id="bulkTabNew">
        <source>bulkTabNew</source>
        <translation>Новая рассылка</translation>
    </message>
    <message id="smsDetailDeliveredAt">
        <source>smsDetailDeliveredAt</source>
        <translation>Доставлено</translation>
    </message>
    <message id="smsDetailPartsUnit">
        <source>smsDetailPartsUnit</source>
        <translation>част.</translation>
    </message>
    <message id="smsDetailSentAt">
        <source>smsDetailSentAt</source>
        <translation>Отправлено</translation>
    </message>
    <message id="scheduledCancelConfirmYes">
        <source>scheduledCancelConfirmYes</source>
        <translation>Снять с расписания</translation>
    </message>
    <message id="scheduledStatusCancelled">
        <source>scheduledStatusCancelled</source>
        <translation>Отменено</translation>
    </message>
    <message id="scheduledStatusFired">
        <source>scheduledStatusFired</source>
        <translation>Отправлено</translation>
    </message>
    <message id="templatesCreateButton">
        <source>templatesCreateButton</source>
        <translation>Создать</translation>
    </message>
    <message id="templatesFieldIsActive">
        <source>templatesFieldIsActive</source>
        <translation>Шаблон активен</translation>
    </message>
    <message id="templatesNewTitle">
        <source>templatesNewTitle</source>
        <translation>Новый шаблон</translation>
    </message>
    <message id="templatesPartsCount">
        <source>templatesPartsCount</source>
        <translation>Частей: %1</translation>
    </message>
    <message id="templatesStatActive">
        <source>templatesStatActive</source>
        <translation>Активные</translation>
    </message>
    <message id="templatesStatTotal">
        <source>templatesStatTotal</source>
        <translation>Всего</translation>
    </message>
    <message id="templatesStatusActive">
        <source>templatesStatusActive</source>
        <translation>Активные</translation>
    </message>
    <message id="channelsBodyLabel">
        <source>channelsBodyLabel</source>
        <translation>Текст сообщения</translation>
    </message>
    <message id="channelsSendButton">
        <source>channelsSendButton</source>
        <translation>Отправить</translation>
    </message>
    <message id="channelsSettingsSave">
        <source>channelsSettingsSave</source>
        <translation>Сохранить</translation>
    </message>
    <message id="cardBalanceTitle">
        <source>cardBalanceTitle</source>
        <translation>Доступный баланс</translation>
    </message>
    <message id="cardFailedCountHint">
        <source>cardFailedCountHint</source>
        <translation>В этом месяце</translation>
    </message>
    <message id="cardFailedCountUnit">
        <source>cardFailedCountUnit</source>
        <translation>сообщ.</translation>
    </message>
    <message id="reportsStatusExpired">
        <source>reportsStatusExpired</source>
        <translation>Срок истёк</translation>
    </message>
    <message id="reportsStatusFailed">
        <source>reportsStatusFailed</source>
        <translation>Ошибка</translation>
    </message>
    <message id="reportsStatusSending">
        <source>reportsStatusSending</source>
        <translation>Отправляется</translation>
    </message>
    <message id="reportsStatusSent">
        <source>reportsStatusSent</source>
        <translation>Отправлено</translation>
    </message>
    <message id="balanceFilterAll">
        <source>balanceFilterAll</source>
        <translation>Все</translation>
    </message>
    <message id="paymentsFieldAdres">
        <source>paymentsFieldAdres</source>
        <translation>Адрес</translation>
    </message>
    <message id="paymentsPaidClose">
        <source>paymentsPaidClose</source>
        <translation>ОК</translation>
    </message>
    <message id="paymentsStatusCancelled">
        <source>paymentsStatusCancelled</source>
        <translation>ОТМЕНЁН</translation>
    </message>
    <message id="resellerActionCreate">
        <source>resellerActionCreate</source>
        <translation>Создать</translation>
    </message>
    <message id="resellerChildBalanceLabel">
        <source>resellerChildBalanceLabel</source>
        <translation>Баланс</translation>
    </message>
    <message id="settingsAlertSave">
        <source>settingsAlertSave</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message id="settingsProfileEmail">
        <source>settingsProfileEmail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="settingsProfileSave">
        <source>settingsProfileSave</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message id="settingsTabPassword">
        <source>settingsTabPassword</source>
        <translation>Пароль</translation>
    </message>
    <message id="auditActionContactDeleted">
        <source>auditActionContactDeleted</source>
        <translation>Контакт удалён</translation>
    </message>
    <message id="auditActionScheduledMessageCancelled">
        <source>auditActionScheduledMessageCancelled</source>
        <translation>Запланированное сообщение отменено</translation>
    </message>
    <message id="auditActionTemplateDeleted">
        <source>auditActionTemplateDeleted</source>
        <translation>Шаблон удалён</translation>
    </message>
    <message id="auditFilterClear">
        <source>auditFilterClear</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message id="commonBack">
        <source>commonBack</source>
        <translation>Назад</translation>
    </message>
    <message id="commonFieldTooLong">
        <source>commonFieldTooLong</source>
        <translation>Максимум символов: %1.</translation>
    </message>
    <message id="commonFieldNamed">
        <source>commonFieldNamed</source>
        <translation>%1: %2</translation>
    </message>
    <message id="commonMenu">
        <source>commonMenu</source>
        <translation>Меню</translation>
    </message>
    <message id="appearanceMenu">
        <source>appearanceMenu</source>
        <translation>Оформление</translation>
    </message>
    <message id="appearanceSystem">
        <source>appearanceSystem</source>
        <translation>Как в системе</translation>
    </message>
    <message id="appearanceLight">
        <source>appearanceLight</source>
        <translation>Светлое</translation>
    </message>
    <message id="appearanceDark">
        <source>appearanceDark</source>
        <translation>Тёмное</translation>
    </message>
    <message id="sendSmsBalanceUnavailable">
        <source>sendSmsBalanceUnavailable</source>
        <translation>Не удалось загрузить баланс, поэтому стоимость нельзя проверить.</translation>
    </message>
    <message id="sendSmsInvalidRecipients">
        <source>sendSmsInvalidRecipients</source>
        <translation>Записи, не являющиеся номерами (10–15 цифр, необязательный +): %1 — %2</translation>
    </message>
    <message id="sendSmsConfirmLargeTitle">
        <source>sendSmsConfirmLargeTitle</source>
        <translation>Отправить это сообщение?</translation>
    </message>
    <message id="sendSmsConfirmLargeBody">
        <source>sendSmsConfirmLargeBody</source>
        <translation>Получателей: %1
Частей в сообщении: %2
Будет списано кредитов: %3</translation>
    </message>
    <message id="sendSmsConfirmLargeAccept">
        <source>sendSmsConfirmLargeAccept</source>
        <translation>Отправить</translation>
    </message>
    <message id="bulkSummaryReading">
        <source>bulkSummaryReading</source>
        <translation>Чтение файла…</translation>
    </message>
    <message id="bulkSummaryCountAfterUpload">
        <source>bulkSummaryCountAfterUpload</source>
        <translation>Число получателей будет подсчитано при загрузке файла.</translation>
    </message>
    <message id="bulkSummaryUnreadable">
        <source>bulkSummaryUnreadable</source>
        <translation>Не удалось прочитать файл здесь (%1). Сервис проверит его при загрузке.</translation>
    </message>
    <message id="bulkSummaryDuplicates">
        <source>bulkSummaryDuplicates</source>
        <translation>Удалено повторов: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryInvalid">
        <source>bulkSummaryInvalid</source>
        <translation>Удалено неверных записей: %1 (%2)</translation>
    </message>
    <message id="bulkSummaryCredits">
        <source>bulkSummaryCredits</source>
        <translation>Будет списано кредитов: %3 (частей в сообщении: %1 × получателей: %2)</translation>
    </message>
    <message id="placeholdersUnfilledTitle">
        <source>placeholdersUnfilledTitle</source>
        <translation>Незаполненные переменные</translation>
    </message>
    <message id="placeholdersUnfilledBody">
        <source>placeholdersUnfilledBody</source>
        <translation>В тексте остались %1. Их ничто не заполнит: получатели увидят их в точности как написано.</translation>
    </message>
    <message id="placeholdersSendAnyway">
        <source>placeholdersSendAnyway</source>
        <translation>Всё равно отправить</translation>
    </message>
    <message id="placeholdersEditText">
        <source>placeholdersEditText</source>
        <translation>Изменить текст</translation>
    </message>
    <message id="commonReload">
        <source>commonReload</source>
        <translation>Обновить</translation>
    </message>
    <message id="sectionSwitcherTitle">
        <source>sectionSwitcherTitle</source>
        <translation>Перейти к разделу</translation>
    </message>
    <message id="sectionSwitcherPlaceholder">
        <source>sectionSwitcherPlaceholder</source>
        <translation>Введите для фильтра, Enter — открыть</translation>
    </message>
    <message id="shortcutsTitle">
        <source>shortcutsTitle</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message id="shortcutSwitchSection">
        <source>shortcutSwitchSection</source>
        <translation>Перейти к разделу</translation>
    </message>
    <message id="shortcutSend">
        <source>shortcutSend</source>
        <translation>Отправить или сохранить форму</translation>
    </message>
    <message id="shortcutSearch">
        <source>shortcutSearch</source>
        <translation>Поиск в этом разделе</translation>
    </message>
    <message id="shortcutReload">
        <source>shortcutReload</source>
        <translation>Обновить этот раздел</translation>
    </message>
    <message id="shortcutClose">
        <source>shortcutClose</source>
        <translation>Закрыть диалог, панель или меню</translation>
    </message>
    <message id="shortcutBack">
        <source>shortcutBack</source>
        <translation>Вернуться с открытой страницы</translation>
    </message>
    <message id="shortcutNextField">
        <source>shortcutNextField</source>
        <translation>Следующее или предыдущее поле</translation>
    </message>
    <message id="shortcutHelp">
        <source>shortcutHelp</source>
        <translation>Показать эти сочетания</translation>
    </message>
    <message id="activityOpen">
        <source>activityOpen</source>
        <translation>Открыть</translation>
    </message>
    <message id="activityStopped">
        <source>activityStopped</source>
        <translation>Больше не отслеживается</translation>
    </message>
    <message id="activityOpenCampaign">
        <source>activityOpenCampaign</source>
        <translation>Открыть рассылку</translation>
    </message>
    <message id="activityCampaignUnnamed">
        <source>activityCampaignUnnamed</source>
        <translation>Рассылка № %1</translation>
    </message>
    <message id="activityWaiting">
        <source>activityWaiting</source>
        <translation>Ожидание</translation>
    </message>
    <message id="activityCampaignCounts">
        <source>activityCampaignCounts</source>
        <translation>Отправлено %1 из %2, с ошибкой %3</translation>
    </message>
    <message id="activityCampaignEnded">
        <source>activityCampaignEnded</source>
        <translation>%1: %2 – отправлено %3 из %4, с ошибкой %5.</translation>
    </message>
    <message id="activityPaymentTitle">
        <source>activityPaymentTitle</source>
        <translation>Платёж: %1</translation>
    </message>
    <message id="activityOpenPayments">
        <source>activityOpenPayments</source>
        <translation>История платежей</translation>
    </message>
    <message id="activityPaymentNoAnswer">
        <source>activityPaymentNoAnswer</source>
        <translation>Результата пока нет – см. историю платежей.</translation>
    </message>
    <message id="activityPaymentNotPaidTitle">
        <source>activityPaymentNotPaidTitle</source>
        <translation>Платёж не завершён</translation>
    </message>
    <message id="activityExporting">
        <source>activityExporting</source>
        <translation>Экспорт…</translation>
    </message>
    <message id="activityExportRows">
        <source>activityExportRows</source>
        <translation>Записано строк: %1</translation>
    </message>
    <message id="activityOpenFolder">
        <source>activityOpenFolder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="activityExportSaved">
        <source>activityExportSaved</source>
        <translation>Экспорт сохранён</translation>
    </message>
    <message id="activityExportSavedBody">
        <source>activityExportSavedBody</source>
        <translation>Файл %1 сохранён (строк: %2).</translation>
    </message>
    <message id="activityExportFailed">
        <source>activityExportFailed</source>
        <translation>Экспорт не удался</translation>
    </message>
    <message id="activityExportMessagesTitle">
        <source>activityExportMessagesTitle</source>
        <translation>Экспорт истории сообщений</translation>
    </message>
    <message id="activityExportReportTitle">
        <source>activityExportReportTitle</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message id="activityExportAuditTitle">
        <source>activityExportAuditTitle</source>
        <translation>Экспорт журнала аудита</translation>
    </message>
    <message id="activityUploaded">
        <source>activityUploaded</source>
        <translation>Загружено</translation>
    </message>
    <message id="activityUploadFailed">
        <source>activityUploadFailed</source>
        <translation>Загрузка не удалась</translation>
    </message>
    <message id="activityUploadFailedBody">
        <source>activityUploadFailedBody</source>
        <translation>Кампания %1 не создана: %2</translation>
    </message>
    <message id="activitiesStillRunning" numerus="yes">
        <source>activitiesStillRunning</source>
        <translation>
            <numerusform>%n операция ещё выполняется.</numerusform>
            <numerusform>%n операции ещё выполняются.</numerusform>
            <numerusform>%n операций ещё выполняются.</numerusform>
        </translation>
    </message>
    <message id="activityPanelTitle">
        <source>activityPanelTitle</source>
        <translation>Операции</translation>
    </message>
    <message id="activityButtonRunning" numerus="yes">
        <source>activityButtonRunning</source>
        <translation>
            <numerusform>Операции: выполняется %n</numerusform>
            <numerusform>Операции: выполняются %n</numerusform>
            <numerusform>Операции: выполняются %n</numerusform>
        </translation>
    </message>
    <message id="activityPanelEmpty">
        <source>activityPanelEmpty</source>
        <translation>В этом сеансе операций пока нет.</translation>
    </message>
    <message id="activityCancel">
        <source>activityCancel</source>
        <translation>Прервать</translation>
    </message>
    <message id="activityStartedAt">
        <source>activityStartedAt</source>
        <translation>Начато: %1</translation>
    </message>
    <message id="activityFinishedAt">
        <source>activityFinishedAt</source>
        <translation>Завершено: %1</translation>
    </message>
    <message id="shortcutActivities">
        <source>shortcutActivities</source>
        <translation>Показать или скрыть операции</translation>
    </message>
    <message id="quitConfirmTitle">
        <source>quitConfirmTitle</source>
        <translation>Завершить работу Kalvento?</translation>
    </message>
    <message id="quitConfirmYes">
        <source>quitConfirmYes</source>
        <translation>Завершить</translation>
    </message>
</context>
</TS>
