<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppearancePage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 из %3</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>Delete the blank file %1 from the disk?</source>
        <translation>Удалить пустой файл %1 с диска?</translation>
    </message>
    <message>
        <source>Date set from the disk</source>
        <translation>Дата взята с диска</translation>
    </message>
    <message>
        <source>Removed from the project, kept on the disk</source>
        <translation>Убран из проекта, оставлен на диске</translation>
    </message>
    <message>
        <source>Deleted from the disk and the project</source>
        <translation>Удалён с диска и из проекта</translation>
    </message>
    <message>
        <source>Removed from the project; could not be deleted from the disk</source>
        <translation>Убран из проекта; удалить с диска не удалось</translation>
    </message>
    <message>
        <source>Removed from the project</source>
        <translation>Убран из проекта</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Чтение страниц</translation>
    </message>
    <message>
        <source>Checking links to other sites</source>
        <translation>Проверка ссылок на другие сайты</translation>
    </message>
    <message>
        <source>Checking HTML</source>
        <translation>Проверка HTML</translation>
    </message>
    <message>
        <source>Checking encodings</source>
        <translation>Проверка кодировок</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>LF (Linux, macOS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR LF (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line ends of new files:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalLinks::Session</name>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа вовремя</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot replace in &quot;%1&quot;: its charset %2 cannot hold &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed since it was searched: nothing was replaced in it. Search again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpListing</name>
    <message>
        <source>The server&apos;s listing has a line that cannot be read: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpMirror</name>
    <message>
        <source>/%1: the server lists a name that is left alone: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpSession</name>
    <message>
        <source>%1: the server&apos;s host key is not known yet (%2). Compare this fingerprint with the one the server&apos;s owner gives before accepting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the server&apos;s host key has changed (now %2) and is refused. If the server was set up anew, remove its old key from %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key file cannot be read.</source>
        <translation>%1: файл ключа не читается.</translation>
    </message>
</context>
<context>
    <name>IniCount</name>
    <message>
        <source>%1 is damaged: the count %2 in [%3] is more than the file holds; what it holds is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewFileLineEnd</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation type="unfinished">Не удаётся записать файл настроек %1</translation>
    </message>
</context>
<context>
    <name>OpeningCopy</name>
    <message>
        <source>Cannot keep the opening copy of &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no opening copy of &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefApply</name>
    <message>
        <source>The programs of the suite show the new language when they start again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>No web browser is set for this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser &quot;%1&quot; cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the page in the internal browser instead? (Preferences, Applications choose the browsers.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Со&amp;хранить...</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Part of the Weboria suite.</source>
        <translation>Входит в набор Weboria.</translation>
    </message>
</context>
<context>
    <name>ProjectSearchSession</name>
    <message>
        <source>Cancelled by a new search</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n hit(s) found before</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hit(s) to replace in %1 file(s): uncheck what should stay, then Replace</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(the first %1 are listed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishQuestions</name>
    <message>
        <source>The server %1 (root &quot;%2&quot;) shows a host key that is not known yet:

%3

Compare it with the fingerprint the server&apos;s owner gives. Accept this key and remember it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on the server since its last upload (now %2 bytes, %3).
Overwrite it with the project&apos;s copy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n more file(s) of this root were changed on the server. Give them the same answer?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Publishing</name>
    <message>
        <source>Passphrase of the key %1 (root &quot;%2&quot;):</source>
        <translation>Парольная фраза ключа %1 (корень &quot;%2&quot;):</translation>
    </message>
    <message>
        <source>%1: sent to %2 on saving.</source>
        <translation>%1: отправлен на %2 при сохранении.</translation>
    </message>
    <message>
        <source>%1: not sent on saving: %2</source>
        <translation>%1: не отправлен при сохранении: %2</translation>
    </message>
</context>
<context>
    <name>SaveUploader</name>
    <message>
        <source>not sent: the account has no password.</source>
        <translation>не отправлен: у учётной записи нет пароля.</translation>
    </message>
</context>
<context>
    <name>SearchResultsPanel</name>
    <message>
        <source>The last searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Отмена</translation>
    </message>
    <message>
        <source>&amp;Replace checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Searching… %n hit(s) so far</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SiteCharsets</name>
    <message>
        <source>byte-order mark</source>
        <translation>метка порядка байтов</translation>
    </message>
    <message>
        <source>meta</source>
        <translation>meta</translation>
    </message>
    <message>
        <source>code page</source>
        <translation>кодовая страница</translation>
    </message>
    <message>
        <source>byte 0x%1 is not %2 (%3)</source>
        <translation>байт 0x%1 не в %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2), code page %3</source>
        <translation>%1 (%2), кодовая страница %3</translation>
    </message>
    <message>
        <source>CR LF %1, LF %2, CR %3</source>
        <translation>CR LF %1, LF %2, CR %3</translation>
    </message>
</context>
<context>
    <name>SiteCheckCommands</name>
    <message>
        <source>(new page)</source>
        <translation>(новая страница)</translation>
    </message>
    <message>
        <source>Convert every text file of the project to UTF-8?
A copy of each file that changes is kept in a backup folder beside the project file.</source>
        <translation>Перевести все текстовые файлы проекта в UTF-8?
Копия каждого изменяемого файла сохраняется в папке резервных копий рядом с файлом проекта.</translation>
    </message>
    <message>
        <source>Converted %1 files, left %2 alone; the project&apos;s code page is UTF-8</source>
        <translation>Переведено файлов: %1, оставлено как есть: %2; кодовая страница проекта — UTF-8</translation>
    </message>
    <message>
        <source>Check HTML of %1</source>
        <translation>Проверка HTML: %1</translation>
    </message>
    <message>
        <source>Convert site to UTF-8</source>
        <translation>Перевод сайта в UTF-8</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>to UTF-8</source>
        <translation>в UTF-8</translation>
    </message>
    <message>
        <source>Cancelled: converted %1 files, left %2 alone; the other files and the project&apos;s code page are as they were</source>
        <translation>Отменено: переведено файлов: %1, оставлено как есть: %2; остальные файлы и кодовая страница проекта не изменены</translation>
    </message>
    <message>
        <source>backup copies in %1</source>
        <translation>резервные копии в %1</translation>
    </message>
</context>
<context>
    <name>SiteFinding</name>
    <message>
        <source>broken link</source>
        <translation>битая ссылка</translation>
    </message>
    <message>
        <source>missing anchor</source>
        <translation>нет якоря</translation>
    </message>
    <message>
        <source>broken external link</source>
        <translation>битая внешняя ссылка</translation>
    </message>
    <message>
        <source>redirected link</source>
        <translation>перенаправленная ссылка</translation>
    </message>
    <message>
        <source>unreachable link</source>
        <translation>недоступная ссылка</translation>
    </message>
    <message>
        <source>HTML error</source>
        <translation>ошибка HTML</translation>
    </message>
    <message>
        <source>HTML warning</source>
        <translation>предупреждение HTML</translation>
    </message>
    <message>
        <source>bytes not in charset</source>
        <translation>байты не в кодировке</translation>
    </message>
    <message>
        <source>charset differs from code page</source>
        <translation>кодировка отличается от кодовой страницы</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>смешанные концы строк</translation>
    </message>
    <message>
        <source>newer on the disk</source>
        <translation>на диске новее</translation>
    </message>
    <message>
        <source>blank file</source>
        <translation>пустой файл</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>cured</source>
        <translation>исправлено</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>переведён</translation>
    </message>
    <message>
        <source>left alone</source>
        <translation>оставлен как есть</translation>
    </message>
    <message>
        <source>Cancelled; findings before: %1</source>
        <translation>Отменено; найдено до этого: %1</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Найдено: %1</translation>
    </message>
</context>
<context>
    <name>SiteRecode::Recoder</name>
    <message>
        <source>its bytes are not all %1</source>
        <translation>не все его байты в %1</translation>
    </message>
    <message>
        <source>%1 cannot hold all its characters</source>
        <translation>в %1 нет всех его символов</translation>
    </message>
    <message>
        <source>Cannot create the backup folder %1</source>
        <translation>Не удаётся создать папку резервных копий %1</translation>
    </message>
    <message>
        <source>no backup copy could be made in %1</source>
        <translation>не удалось сделать резервную копию в %1</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>1 sends the files one by one, in list order</source>
        <translation>1 — файлы отправляются по одному, в порядке списка</translation>
    </message>
    <message>
        <source>Parallel FTP connections per account:</source>
        <translation>Параллельных соединений FTP на учётную запись:</translation>
    </message>
</context>
<context>
    <name>TAddFileForm</name>
    <message>
        <source>Type or paste a folder or file and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not listed: the file filter or the kinds the project leaves out hide it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDoctorForm</name>
    <message>
        <source>Check external links</source>
        <translation>Проверять внешние ссылки</translation>
    </message>
    <message>
        <source>Check HTML</source>
        <translation>Проверять HTML</translation>
    </message>
    <message>
        <source>Check encodings</source>
        <translation>Проверять кодировки</translation>
    </message>
    <message>
        <source>cures done: %1</source>
        <translation>исправлено: %1</translation>
    </message>
    <message>
        <source>Project doctor</source>
        <translation>Доктор проекта</translation>
    </message>
</context>
<context>
    <name>TFTPWizForm</name>
    <message>
        <source>Delete files on the server that are not in the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be deleted on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1] the server&apos;s folder could not be listed, nothing will be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not deleted on the server:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFtpSetupForm</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTPS (FTP with TLS)</source>
        <translation>FTPS (FTP с TLS)</translation>
    </message>
    <message>
        <source>SFTP (SSH)</source>
        <translation>SFTP (SSH)</translation>
    </message>
    <message>
        <source>none: log in by password</source>
        <translation>нет: вход по паролю</translation>
    </message>
    <message>
        <source>With a key file: the key&apos;s passphrase</source>
        <translation>С файлом ключа: парольная фраза ключа</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Файл ключа</translation>
    </message>
    <message>
        <source>Private key file</source>
        <translation>Файл закрытого ключа</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adopt Existing Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;HTML of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert site to UTF-8...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ynchronise with disk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new folders, %2 new files and %3 vanished files differ from the disk (Project, Synchronise with disk).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjTree</name>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not lie in the folder of the root &quot;%2&quot; (%3). A folder beside the roots can become a root of its own (Project, Roots, Adopt Existing Folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies more than two folder levels below the root &quot;%2&quot;; a project holds two levels. Such a folder can be adopted as a root of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 folders and %3 files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is in step with its folders on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are open in pages and stay in the project:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adopt an existing folder as a root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 became the root &quot;%2&quot;: %3 folders and %4 files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncForm</name>
    <message>
        <source>Synchronise with disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project and its folders on disk differ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folders on disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New files on disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files the disk no longer holds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add the new folders and files to the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drop the vanished files from the project (nothing is deleted from the disk)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не удаётся записать файл настроек %1</translation>
    </message>
</context>
<context>
    <name>UnitPlace</name>
    <message>
        <source>These files are links that lead outside the project; they were left alone:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Walker</name>
    <message>
        <source>a symbolic link to nothing (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link that leads outside the folder (to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds a line break, which a project cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than two folder levels below the root (%n file(s)); it can be adopted as a root of its own</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
