<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>файл повреждён или изменён</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>это не файл age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>создан для версии формата age, отличной от v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>это не файл age с парольной фразой (он зашифрован для ключей age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>неверная парольная фраза</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>файл обрезан (нет его конца)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>файл продолжается после своего конца (добавлены данные)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>файл повреждён или изменён (файл с парольной фразой и другими получателями)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>ASCII-обёртка повреждена или изменена</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>после конца ASCII-обёртки есть текст</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>нет случайных чисел</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>не удалось получить ключ данных</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>рабочий фактор должен быть не меньше 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>рабочий фактор %1 больше %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>не удалось вычислить ключ для рабочего фактора %1 (не хватает памяти?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>размер заголовка изменился</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>шифрование не удалось</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>не удалось вычислить MAC заголовка</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>не подошёл ни один ключ идентификации</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>файл запечатан парольной фразой</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>файл ключей идентификации запечатан парольной фразой</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>файл уже существует (он не перезаписывается)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>не удалось вычислить ключ</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>закрытый ключ OpenSSH повреждён</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>ключам RSA нужно не менее %1 бит; у этого %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: включено</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: выключено</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>Успешно: %1, с ошибкой: %2, пропущено: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n незашифрованная резервная копия (_bak_) осталась рядом со своим зашифрованным файлом; она не защищена.</numerusform>
            <numerusform>%n незашифрованные резервные копии (_bak_) остались рядом с зашифрованными файлами; они не защищены.</numerusform>
            <numerusform>%n незашифрованных резервных копий (_bak_) осталось рядом с зашифрованными файлами; они не защищены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Алгоритм: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Шифрование: %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Расшифровка: %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>имя не является корректным UTF-8; обработайте файл с помощью halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Файл не найден... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>не удаётся прочитать атрибуты файла: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Шифрование папки... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Расшифровка папки... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>В папке %n файл</numerusform>
            <numerusform>В папке %n файла</numerusform>
            <numerusform>В папке %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Ошибка... Не удаётся прочитать папку %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Вход: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Ошибка... Алгоритм не поддерживается!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>данные не заполняют целые блоки</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>зашифрован не этим алгоритмом или не с этой настройкой Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Ошибка... Неверный пароль!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>другой пароль или алгоритм (дополнение не совпадает)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>не удалось записать результат: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>не удалось записать результат (диск заполнен, ограничение размера или ошибка ввода-вывода)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>путь длиннее %1 байт</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>модуль шифрования завершился с кодом ошибки %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>другая программа заменила %1 во время обработки</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Ошибка... Не удаётся обработать файл!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Формат: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Формат: age (открытые ключи)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>обработка остановлена; файл остался без изменений</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>непредвиденный сбой</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; не удалось удалить %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; оригинал сохранён как %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Пропущено... временный результат другого запуска</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>символическая ссылка: обработайте файл, на который она указывает, или укажите папку вывода</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>не удаётся прочитать атрибуты файла</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>обрабатывается другим запуском</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>не удаётся заблокировать файл</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Пропущено... временный файл, оставленный остановленным запуском (halvane-cli --clean-up показывает и удаляет такие файлы)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>другая программа тем временем заменила файл</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Пропущено... уже зашифрован (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Пропущено... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Пропущено... уже обработан в этом пакете</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>не удаётся создать папку вывода</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Резервная копия: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>все 999 нумерованных имён заняты</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>не удаётся создать результат</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Шифрование файла...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Расшифровка файла...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Выход: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Предупреждение... ещё %n жёсткая ссылка сохраняет старое содержимое</numerusform>
            <numerusform>Предупреждение... ещё %n жёсткие ссылки сохраняют старое содержимое</numerusform>
            <numerusform>Предупреждение... ещё %n жёстких ссылок сохраняют старое содержимое</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Предупреждение... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Предупреждение... резервная копия %1 сохранена, хотя резервное копирование выключено</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Причина: этот алгоритм не может распознать неверный пароль, поэтому оригинал сохранён</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>слишком длинное имя резервной копии</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>не удаётся создать резервную копию</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>все 999 нумерованных имён резервных копий заняты</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>не удаётся создать резервную копию: %1; не удалось удалить %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>не удаётся установить права доступа результата</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>не удаётся записать результат</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>временный файл результата</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>другая программа тем временем заняла имя результата</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>не удаётся дать имя результату</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>не удаётся удалить временное имя %1: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>резервную копию</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>не удаётся дать оригиналу имя резервной копии: %1; он сохранён как %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (осталась заглушка %1)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>файл изменился во время обработки; результат содержит его в прочитанном виде, резервная копия %1 — в нынешнем (сохранена)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>файл изменился во время обработки; результат содержит его в прочитанном виде</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>не удаётся записать папку на диск: %1; резервная копия %2 сохранена</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>не удаётся записать результат на диск: %1; резервная копия %2 сохранена</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>резервная копия %1 сохранена: другой результат не удалось записать на диск</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>обработка остановлена до записи результата на диск; резервная копия %1 сохранена</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>резервная копия %1 заменена другой программой; она сохранена</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>не удаётся проверить резервную копию %1: %2; она сохранена</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>не удаётся удалить резервную копию %1: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Удалено: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Вычисление контрольной суммы %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Не удаётся сохранить файл!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>Файл успешно сохранён.</translation>
    </message>
</context>
<context>
    <name>ChecksumVerify</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>нечего проверять</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>алгоритм не поддерживается</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>OK: %1</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>ОШИБКА: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>отсутствует: %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>нечего проверять: %1</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>с неподдерживаемым алгоритмом: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>строк с неверным форматом: %Ln</numerusform>
            <numerusform>строк с неверным форматом: %Ln</numerusform>
            <numerusform>строк с неверным форматом: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Введите пароль!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>Пароль и подтверждение не совпадают.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>он больше %1 МиБ — слишком велик для проверки подписи</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>верна (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>libsodium недоступна</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>это не открытый ключ minisign (строка «untrusted comment:» и ключ)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>ключ — не 42 байта в base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>ключ не является ключом Ed25519 («Ed»)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>это не подпись minisign («untrusted comment:», подпись, «trusted comment:» и глобальная подпись)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>подпись — не 74 байта в base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>подпись не «Ed» и не «ED»</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>глобальная подпись — не 64 байта в base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>не проверить (libsodium недоступна)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>неизвестный ключ (подписано ключом с ID %1, а не ключом minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>не проверить (сбой BLAKE2b)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>неверна (список — не тот текст, что был подписан: изменён или от другого файла)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>неверна (доверенный комментарий изменён)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>ключ minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) не установлен или слишком стар для проверки подписей OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: не обычный файл</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>не удаётся создать папку GnuPG в %1: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>GPGME недоступна</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>GnuPG недоступен: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: не удаётся прочитать ключи: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: не содержит ключей OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>не проверить (сделана ключом не для подписи: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>неизвестный ключ (%1 нет в связке ключей)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>ключ просрочен (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>подпись просрочена (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>ключ отозван (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>не проверить (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>отсутствует (%1 не содержит подписи OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>не проверить (в списке больше одного подписанного текста)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>не проверить (не удаётся прочитать текст с открытой подписью: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>отсутствует (стандартный ввод не подписан открытой подписью)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>отсутствует (список не подписан открытой подписью, и рядом нет %1.asc, .sig или .gpg)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>не проверить (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>отсутствует (рядом со стандартным вводом нет .minisig)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>отсутствует (рядом со списком нет %1)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>сбой записи tar</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>не удалось упаковать %n элемент</numerusform>
            <numerusform>не удалось упаковать %n элемента</numerusform>
            <numerusform>не удалось упаковать %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>сбой чтения tar</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>сокет нельзя упаковать</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>файл был заменён во время упаковки</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>ссылка была изменена во время упаковки</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>ошибка чтения, остаток файла заполнен нулями: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>файл стал короче во время упаковки; остаток заполнен нулями</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>архиву нужно имя файла</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 уже существует; он не заменяется</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>не архив tar или повреждённый архив: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>жёсткая ссылка на %1, который не является файлом архива</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>файлы устройств, FIFO и сокеты не распаковываются</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>находится под символической ссылкой %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>находится под файлом %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>архив содержит это имя дважды</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>в архиве больше элементов, чем помещается на диске</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>архиву нужно больше места, чем есть на диске</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>имя уже занято в папке; ничего не заменено</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>элемент без имени</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>абсолютное имя</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>имя, ведущее за пределы папки («..»)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>Список слов %1 отсутствует или повреждён.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>Количество слов должно быть от %1 до %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>Не удалось получить случайные числа от системы.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>Длина должна быть от %1 до %2 символов.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Выберите хотя бы один тип символов.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Добавьте ещё одно-два слова. Лучше редкие слова.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Избегайте повторяющихся слов и символов.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Одно распространённое слово легко подобрать.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Предсказуемые замены вроде «@» вместо «a» мало помогают.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Только заглавные буквы подобрать почти так же легко, как только строчные.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Заглавная первая буква мало помогает.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Избегайте последовательностей.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Короткие клавиатурные комбинации легко подобрать.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Избегайте недавних лет и дат.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Короткие пароли легко подобрать: используйте несколько редких слов.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>долю секунды</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>столетия</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Очень слабый: можно подобрать за %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Слабый: можно подобрать за %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Средний: можно подобрать за %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Надёжный: можно подобрать за %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Очень надёжный</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>нет цикла событий, в котором можно ждать хранилище секретов</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>другой запрос к хранилищу секретов ещё ожидает ответа</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>хранилище секретов не ответило на предыдущий запрос</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>ожидание хранилища секретов было прервано</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>хранилище секретов не ответило за %1 с</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>в хранилище секретов нет связки ключей по умолчанию, а для её создания нужен ответ пользователя</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>хранилище секретов отказало</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>нет хранилища секретов</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Введите текст для шифрования!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Введите текст для расшифровки!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Введите пароль!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>Пароль и подтверждение не совпадают.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Алгоритм не поддерживается.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Не удаётся зашифровать текст.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Не удаётся расшифровать текст.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Включён Caps Lock</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Контрольная сумма %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Обновить %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать все</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Проверить:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Значение для проверки</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Контрольная сумма для сравнения с пятью указанными выше</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Вычисление контрольной суммы...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Выберите файл!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Введите текст!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: контрольная сумма из %2 не поддерживается (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Проверка %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: ОШИБКА (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: не удаётся прочитать (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Введите контрольную сумму для проверки!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Верная контрольная сумма %1!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Контрольная сумма не найдена!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Перетащите сюда файлы и папки или нажмите Ctrl+D, чтобы добавить файлы.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Зашифровать </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Зашифровать файлы (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Расшифровать файлы (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Добавить файлы (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Вставить (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Контрольная сумма (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Файлов: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Вставить	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Вы&amp;делить всё	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>Добавить &amp;файлы</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>&amp;Зашифровать	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Расшифровать	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>Упа&amp;ковать в один файл...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Генерация пароля</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Состоит из</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;слов</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>си&amp;мволов</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Количество слов</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Дефис (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Точка (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Подчёркивание (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Запятая (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Количество символов</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Строчные буквы</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Заглавные буквы</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Количество:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>&amp;Разделитель:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Длина:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Сгенерированный пароль</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ль:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>К&amp;опировать</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Скопировать пароль; буфер обмена будет очищен через %n секунду</numerusform>
            <numerusform>Скопировать пароль; буфер обмена будет очищен через %n секунды</numerusform>
            <numerusform>Скопировать пароль; буфер обмена будет очищен через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>Создать &amp;заново</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Не удалось создать пароль: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Энтропия: %1 бит</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Парольная фраза файла ключей</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>Файл ключей идентификации %1 запечатан парольной фразой. Введите её, чтобы использовать файл.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Неверная парольная фраза. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Парольная фраза:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Файл получателей нельзя использовать:
%1

Причина: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Новые файлы age должны шифроваться для получателей, но файл получателей не выбран. Выберите его на вкладке «Настройки».</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>Файл ключей идентификации нельзя использовать:
%1

Причина: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Ключ идентификации открывает файлы age, зашифрованные для его открытого ключа. Передайте открытый ключ тем, кто шифрует для вас файлы; файл ключа идентификации храните у себя.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Новый ключ...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Новый ключ идентификации</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Открытый ключ из &amp;файла...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Открытый ключ из файла ключа идентификации</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>Файл &amp;ключа:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Файл ключа идентификации</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>&amp;Открытый ключ:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Открытый ключ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ко&amp;пировать</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Копировать открытый ключ</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Сохранить новый ключ идентификации</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Файлы ключей идентификации (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Не удалось создать новый ключ идентификации.

Причина: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>файл с таким именем уже есть; ключ идентификации никогда не записывается поверх файла</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>Ключ идентификации не сохранён:
%1

Причина: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Упаковка...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Упаковка: %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Распаковка...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Распаковка: %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Алгоритм</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Формат файла:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (с аутентификацией)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>Файлы age содержат соль и проверку целостности и открываются программой age; при расшифровке читаются оба формата</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Папка вывода:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Выбирать папку вывода перед обработкой</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Использовать исходную папку как папку вывода</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Кодировать выходные данные в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Создавать резервные копии исходных файлов</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Показывать горизонтальную полосу прокрутки в текстовых полях</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Изменения алгоритма, папки вывода, шестнадцатеричного кодирования и резервного копирования вступят в силу при следующем запуске Halvane. Формат файла применяется сразу.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>Шифрование age:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>П&amp;ароль</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Шифровать файлы age паролем</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>Пол&amp;учатели</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Шифровать файлы age для получателей</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Новые файлы age открываются ключами идентификации людей из файла получателей; пароль не нужен</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Файл получателей:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Не выбран</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Файл получателей</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>Вы&amp;брать...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Выбрать файл получателей</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Оч&amp;истить</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Забыть файл получателей</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>Файлы кл&amp;ючей идентификации:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Файлы ключей идентификации</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Пробуются первыми при расшифровке файлов age; пароль нужен только для файлов, запечатанных паролем</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Добавить файлы ключей идентификации</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Убра&amp;ть</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Убрать выбранные файлы ключей идентификации</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Выбор файла получателей</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Файлы получателей (*.txt *.pub authorized_keys);;Все файлы (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Этот файл получателей нельзя использовать:
%1

Причина: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Этот файл ключей идентификации нельзя использовать:
%1

Причина: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Связка ключей для подписанных списков:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Связка ключей для подписанных списков контрольных сумм</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Файлы контрольных сумм проверяются только при верной подписи OpenPGP ключом из этого файла (открытая подпись или LIST.asc, LIST.sig, LIST.gpg рядом со списком)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Выбрать связку ключей</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Очистить связку ключей</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Выберите связку ключей</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Связки ключей и ключи (*.gpg *.kbx *.asc *.pgp *.key);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Надёжность пароля</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Слабый пароль</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Этот пароль можно подобрать за %1. Всё равно зашифровать?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Зашифровать </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Зашифровать текст (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Вставить (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Копировать исходный текст</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Контрольная сумма (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Очистить текст</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Расшифровать текст (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Копировать зашифрованный текст</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Вставить в исходный текст</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Очистить исходный текст</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Вставить в зашифрованный текст</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Очистить зашифрованный текст</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Зашифрованный текст</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Этот текст не открывается ключом идентификации: нужен пароль.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Версия %1 (64-разрядная)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Все права защищены.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Содержимое папки</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Экспорт контрольных сумм</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Включить имя файла</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Включить путь к файлу</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Включить название хеш-функции</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Контрольные суммы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Выберите хотя бы один параметр!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Файл TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Вычисление контрольной суммы...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>GNU (sha256sum)</source>
        <translation>GNU (sha256sum)</translation>
    </message>
    <message>
        <source>BSD (sha256sum --tag)</source>
        <translation>BSD (sha256sum --tag)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>Вычисление...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Вычисление контрольной суммы...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Зашифровать с этим паролем:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Расшифровать с этим паролем:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Зашифровать с помощью Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Расшифровать с помощью Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ль:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>Под&amp;тверждение:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Зашифровать</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Расшифровать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Эти имена не являются текстом в UTF-8, поэтому список файлов не может их содержать; они пропущены:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>Файл не найден:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Ни один из этих файлов и папок не найден:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Паро&amp;ль:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>С&amp;генерировать</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Сгенерировать пароль</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Генерация пароля</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Зашифровать файлы</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Расшифровать файлы</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Вы&amp;делить всё</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Контрольная сумма</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Вычислить и экспортировать</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>&amp;Проверить файл контрольных сумм...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>&amp;Тёмная тема</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Проверять обно&amp;вления при запуске</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>Не удалось сохранить пароль в хранилище секретов рабочего стола, поэтому он не будет запомнен.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>Хранилище секретов не сохранило его.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Восстановить настройки по умолчанию? Все параметры вернутся к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Зашифровать текст</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Расшифровать текст</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Невозможно показать файл справки: не найдена программа для его открытия.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>Файл справки не найден. Переустановите программу.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Выберите папку вывода.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Проверить файл контрольных сумм</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Файлы контрольных сумм (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Упаковать...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Ключи...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Другие контрольные суммы...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 не открывается ключом идентификации: нужен пароль.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 содержит упакованные файлы и папки. Распаковать его в папку рядом?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n расшифрованный файл содержит упакованные файлы и папки. Распаковать его в папку рядом?</numerusform>
            <numerusform>%n расшифрованных файла содержат упакованные файлы и папки. Распаковать каждый в папку рядом?</numerusform>
            <numerusform>%n расшифрованных файлов содержат упакованные файлы и папки. Распаковать каждый в папку рядом?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Распаковать</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: не удалось создать для него папку</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: ничего не распаковано: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: распаковано в %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Сначала добавьте в список файлы и папки для упаковки.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Упаковать в один файл</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Упакованные файлы (*.tar.age);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 уже существует. Упаковка никогда не заменяет файл: выберите другое имя.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Ничего не упаковано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n элемент упакован в %1.</numerusform>
            <numerusform>%n элемента упакованы в %1.</numerusform>
            <numerusform>%n элементов упаковано в %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Другие контрольные суммы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Вычисление контрольных сумм...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Выберите файл!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Общее время: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Обработка файлов, подождите...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Общее время: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Расшифровка...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Шифрование текста...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Шифрование...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Расшифровка...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Расшифровка текста...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Больше не существует.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Открыт:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Права доступа:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Проверка файла контрольных сумм - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Чтение файла контрольных сумм...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Показывать только проблемы</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Копировать отчёт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Не удаётся прочитать файл контрольных сумм: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Проверка %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Не найдено правильно оформленных строк контрольных сумм.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Проверка подписи...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Файл контрольных сумм отклонён: его подпись неверна.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Подпись: %1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Доступна новая версия: %1

Открыть страницу загрузки?</translation>
    </message>
</context>
</TS>
