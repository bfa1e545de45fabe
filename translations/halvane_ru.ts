<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 г.</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 сек.</translation>
    </message>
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
        <source>Predictable substitutions like '@' instead of 'a' don't help very much.</source>
        <translation>Предсказуемые замены вроде «@» вместо «a» мало помогают.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Только заглавные буквы подобрать почти так же легко, как только строчные.</translation>
    </message>
    <message>
        <source>Capitalization doesn't help very much.</source>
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
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <source>The password could not be kept in the desktop's secret store, so it will not be remembered.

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
