<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CollectionEditorForm</name>
    <message>
        <source>The component &quot;%1&quot; has changes that are not applied yet.
Apply them?</source>
        <translation>В компоненте «%1» есть неприменённые изменения.
Применить их?</translation>
    </message>
    <message>
        <source>Tarvo Package Editor</source>
        <translation>Редактор коллекций Tarvo</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>Файл ресурсов</translation>
    </message>
    <message>
        <source>Windows images (BMP) (*.bmp)</source>
        <translation>Рисунки BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Try to load images into toolbar?</source>
        <translation>Загрузить рисунки в панель инструментов?</translation>
    </message>
    <message>
        <source>Makes and edits the component collections of the workshop&apos;s palette.</source>
        <translation>Создаёт и правит коллекции компонентов для палитры мастерской.</translation>
    </message>
    <message>
        <source>Tarvo Package Editor %1</source>
        <translation>Редактор коллекций Tarvo %1</translation>
    </message>
    <message>
        <source>Package toolbar images:</source>
        <translation>Рисунки панели коллекции:</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Рисунок %1</translation>
    </message>
    <message>
        <source>Package options</source>
        <translation>Свойства коллекции</translation>
    </message>
    <message>
        <source>Choose the picture strip</source>
        <translation>Выбрать ленту рисунков</translation>
    </message>
    <message>
        <source>Resource file:</source>
        <translation>Файл ресурсов:</translation>
    </message>
    <message>
        <source>Package alias</source>
        <translation>Имя коллекции</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>(c) Notes</source>
        <translation>(c) Примечания</translation>
    </message>
    <message>
        <source>Components in package:</source>
        <translation>Компоненты коллекции:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Selected component options</source>
        <translation>Свойства выбранного компонента</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Menu name</source>
        <translation>Пункт меню</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>or   imageindex:</source>
        <translation>или   номер рисунка:</translation>
    </message>
    <message>
        <source>Default type</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Button Only</source>
        <translation>Только кнопка</translation>
    </message>
    <message>
        <source>Menu separator</source>
        <translation>Разделитель меню</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Адрес не поддерживается: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Не хватает памяти</translation>
    </message>
    <message>
        <source>Download aborted</source>
        <translation>Загрузка прервана</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Cannot unpack &quot;%1&quot; into %2: %3</source>
        <translation>Не удаётся распаковать «%1» в %2: %3</translation>
    </message>
    <message>
        <source>The menu group &quot;%1&quot; cannot be made: %2</source>
        <translation>Не удаётся создать группу меню «%1»: %2</translation>
    </message>
    <message>
        <source>no archive is named</source>
        <translation>архив не указан</translation>
    </message>
    <message>
        <source>the archive name or folder leaves its folder: %1, %2</source>
        <translation>имя архива или папка выходит за пределы своей папки: %1, %2</translation>
    </message>
    <message>
        <source>download from %1 failed: %2</source>
        <translation>не удалось загрузить с %1: %2</translation>
    </message>
    <message>
        <source>archive %1 not found</source>
        <translation>архив %1 не найден</translation>
    </message>
    <message>
        <source>the archive %1 does not match its SHA-256 digest and was deleted</source>
        <translation>архив %1 не совпадает со своей суммой SHA-256 и удалён</translation>
    </message>
    <message>
        <source>the archive %1 does not match its SHA-256 digest</source>
        <translation>архив %1 не совпадает со своей суммой SHA-256</translation>
    </message>
    <message>
        <source>The archive of &quot;%1&quot; came over an unprotected connection from
%2
and cannot be checked.
Install it anyway?</source>
        <translation>Архив «%1» получен по незащищённому соединению с
%2
и не может быть проверен.
Всё равно установить?</translation>
    </message>
    <message>
        <source>not installed: the download could not be checked</source>
        <translation>не установлено: загрузку не удалось проверить</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>архив не читается</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>не удаётся распаковать %1: %2</translation>
    </message>
    <message>
        <source>unsafe entries refused: %1</source>
        <translation>отклонены небезопасные элементы: %1</translation>
    </message>
</context>
<context>
    <name>Keyfold::RecordListView</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Contact Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>Keyfold::TFindForm</name>
    <message>
        <source>Data search</source>
        <translation>Поиск данных</translation>
    </message>
    <message>
        <source>&amp;Text to find:</source>
        <translation>&amp;Искать текст:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>Найти &amp;первое</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Keyfold::TFirstPassForm</name>
    <message>
        <source>Secure access</source>
        <translation>Защищённый доступ</translation>
    </message>
    <message>
        <source>&lt;p&gt;The password manager keeps the records of &lt;b&gt;%1&lt;/b&gt; sealed under %1&apos;s password, and no password is set for %1 yet.&lt;/p&gt;&lt;p&gt;Choose one now. It is also the password the workshop asks of %1 when it is set to ask for passwords, and it opens these records from now on. Without it the records cannot be read, so keep it safe.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Менеджер паролей хранит записи пользователя &lt;b&gt;%1&lt;/b&gt; зашифрованными его паролем, а пароль для %1 ещё не задан.&lt;/p&gt;&lt;p&gt;Задайте его сейчас. Этот же пароль мастерская спросит у %1, когда в ней включён запрос паролей, и им отныне открываются эти записи. Без него записи не прочесть, так что берегите его.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>&amp;Repeat it</source>
        <translation>П&amp;овтор пароля</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>Keyfold::TMainForm</name>
    <message>
        <source>Tarvo Password Manager 1.5</source>
        <translation>Менеджер паролей Tarvo 1.5</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>Ma&amp;ke</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Написать</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>За&amp;грузить</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Название</translation>
    </message>
    <message>
        <source>Log&amp;in</source>
        <translation>&amp;Логин</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>&amp;URL</source>
        <translation>&amp;Адрес</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;Эл. почта</translation>
    </message>
    <message>
        <source>Pers&amp;on</source>
        <translation>&amp;Контакт</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>П&amp;римечания</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Записи</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>As &amp;table</source>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>As &amp;icons</source>
        <translation>&amp;Значки</translation>
    </message>
    <message>
        <source>As &amp;list</source>
        <translation>&amp;Список</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Online...</source>
        <translation>В сети...</translation>
    </message>
    <message>
        <source>Makes a password of %1</source>
        <translation>Создаёт пароль: %1</translation>
    </message>
    <message>
        <source>

Keeps the owner&apos;s site log-ins and passwords in a sealed file.</source>
        <translation>

Хранит логины и пароли владельца к сайтам в зашифрованном файле.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Select the record to delete in the list first.</source>
        <translation>Сначала выберите в списке запись, которую нужно удалить.</translation>
    </message>
    <message>
        <source>Delete the record &quot;%1&quot;?</source>
        <translation>Удалить запись «%1»?</translation>
    </message>
    <message>
        <source>The web browser cannot be started for %1.</source>
        <translation>Не удаётся запустить браузер для %1.</translation>
    </message>
    <message>
        <source>The mail program cannot be started for %1.</source>
        <translation>Не удаётся запустить почтовую программу для %1.</translation>
    </message>
    <message>
        <source>Load notes</source>
        <translation>Загрузить примечания</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The fields of the record &quot;%1&quot; were changed but not applied. Apply them before exit?</source>
        <translation>Поля записи «%1» изменены, но не применены. Применить их перед выходом?</translation>
    </message>
    <message>
        <source>Save data before exit?</source>
        <translation>Сохранить данные перед выходом?</translation>
    </message>
    <message>
        <source>

Close without saving the changes?</source>
        <translation>

Закрыть без сохранения изменений?</translation>
    </message>
</context>
<context>
    <name>Keyfold::TPrefForm</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Генератор паролей</translation>
    </message>
    <message>
        <source>Enable uppercase symbols</source>
        <translation>Заглавные буквы</translation>
    </message>
    <message>
        <source>Enable digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Enable special symbols</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Длина пароля</translation>
    </message>
    <message>
        <source>File operation options</source>
        <translation>Работа с файлом</translation>
    </message>
    <message>
        <source>Confirm to save on exit</source>
        <translation>Спрашивать о сохранении при выходе</translation>
    </message>
    <message>
        <source>Create backup on save</source>
        <translation>Делать резервную копию при сохранении</translation>
    </message>
    <message>
        <source>Record editor options</source>
        <translation>Редактирование записей</translation>
    </message>
    <message>
        <source>Auto apply</source>
        <translation>Применять автоматически</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>KeyfoldLogin</name>
    <message>
        <source>Open the backup %1 instead? The damaged file is kept as %2.</source>
        <translation>Открыть вместо него резервную копию %1? Повреждённый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
</context>
<context>
    <name>KeyfoldStart</name>
    <message>
        <source>That was the last of %1 tries: the password manager ends.</source>
        <translation>Это была последняя из %1 попыток: менеджер паролей завершает работу.</translation>
    </message>
    <message>
        <source>The workshop&apos;s profile file %1 names no owner, so there are no records to open. Start the workshop once to set it up.</source>
        <translation>В файле профилей мастерской %1 не указан владелец, поэтому открывать нечего. Запустите мастерскую один раз, чтобы настроить её.</translation>
    </message>
    <message>
        <source>This password does not open the data file either.
Enter the earlier password of %1:</source>
        <translation>Этот пароль тоже не открывает файл данных.
Введите прежний пароль пользователя %1:</translation>
    </message>
    <message>
        <source>The data file was sealed under an earlier password of %1.
Enter that earlier password to open it; it is then sealed under the current one:</source>
        <translation>Файл данных зашифрован прежним паролем пользователя %1.
Введите прежний пароль, чтобы открыть файл; затем он будет зашифрован текущим:</translation>
    </message>
    <message>
        <source>Secure access</source>
        <translation>Защищённый доступ</translation>
    </message>
    <message>
        <source>The records %1 are already open in another window of the password manager.</source>
        <translation>Записи %1 уже открыты в другом окне менеджера паролей.</translation>
    </message>
    <message>
        <source>The records of the earlier file format are now kept encrypted under the owner&apos;s password (file %1).</source>
        <translation>Записи прежнего формата теперь хранятся зашифрованными паролем владельца (файл %1).</translation>
    </message>
</context>
<context>
    <name>PackEditor</name>
    <message>
        <source>%1 is not a collection: it has no [%2] section.</source>
        <translation>%1 — не коллекция: в нём нет раздела [%2].</translation>
    </message>
    <message>
        <source>Component collections (*.kpk)</source>
        <translation>Коллекции компонентов (*.kpk)</translation>
    </message>
    <message>
        <source>The picture strip %1 is not a Windows bitmap.</source>
        <translation>Лента рисунков %1 — не рисунок BMP.</translation>
    </message>
    <message>
        <source>Cannot read the collection %1: %2</source>
        <translation>Не удаётся прочитать коллекцию %1: %2</translation>
    </message>
    <message>
        <source>Load collection</source>
        <translation>Загрузить коллекцию</translation>
    </message>
    <message>
        <source>Cannot save the collection %1:
%2</source>
        <translation>Не удаётся сохранить коллекцию %1:
%2</translation>
    </message>
    <message>
        <source>Save collection as</source>
        <translation>Сохранить коллекцию как</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message numerus="yes">
        <source>%n characters, strength %1 bits</source>
        <translation>
            <numerusform>%n символ, стойкость %1 бит</numerusform>
            <numerusform>%n символа, стойкость %1 бит</numerusform>
            <numerusform>%n символов, стойкость %1 бит</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QlDocument</name>
    <message>
        <source>untitled</source>
        <translation>безымянный</translation>
    </message>
    <message>
        <source>Tarvo Quillet</source>
        <translation>Tarvo Quillet</translation>
    </message>
    <message>
        <source>&amp;HTML file</source>
        <translation>Файл &amp;HTML</translation>
    </message>
    <message>
        <source>New HTML</source>
        <translation>Новый HTML</translation>
    </message>
    <message>
        <source>HTML &amp;Frameset</source>
        <translation>&amp;Набор фреймов HTML</translation>
    </message>
    <message>
        <source>New Frameset</source>
        <translation>Новый набор фреймов</translation>
    </message>
    <message>
        <source>&amp;JavaScript file</source>
        <translation>Файл &amp;JavaScript</translation>
    </message>
    <message>
        <source>New JavaScript</source>
        <translation>Новый JavaScript</translation>
    </message>
    <message>
        <source>&amp;CSS file</source>
        <translation>Файл &amp;CSS</translation>
    </message>
    <message>
        <source>New CSS</source>
        <translation>Новый CSS</translation>
    </message>
    <message>
        <source>&amp;PHP file</source>
        <translation>Файл &amp;PHP</translation>
    </message>
    <message>
        <source>New PHP</source>
        <translation>Новый PHP</translation>
    </message>
    <message>
        <source>Text ASCII</source>
        <translation>Текст ASCII</translation>
    </message>
    <message>
        <source>Text HTML</source>
        <translation>Текст HTML</translation>
    </message>
    <message>
        <source>Text CSS</source>
        <translation>Текст CSS</translation>
    </message>
    <message>
        <source>Text JavaScript</source>
        <translation>Текст JavaScript</translation>
    </message>
    <message>
        <source>Text PHP</source>
        <translation>Текст PHP</translation>
    </message>
    <message>
        <source>HTML files (*.htm? *.?htm? *.htm);;Style Sheets (*.css);;JavaScript files (*.js);;Text files (*.txt *.me *.diz *.log);;PHP files (*.php *.php? *.phtml);;All files (*)</source>
        <translation>Файлы HTML (*.htm? *.?htm? *.htm);;Таблицы стилей (*.css);;Файлы JavaScript (*.js);;Текстовые файлы (*.txt *.me *.diz *.log);;Файлы PHP (*.php *.php? *.phtml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Tarvo Quillet %1 - %2</source>
        <translation>Tarvo Quillet %1 - %2</translation>
    </message>
    <message>
        <source>%1 modified by external software
Reload this file?</source>
        <translation>Файл %1 изменён другой программой.
Перезагрузить его?</translation>
    </message>
    <message>
        <source>Save current file before close?</source>
        <translation>Сохранить текущий файл перед закрытием?</translation>
    </message>
    <message>
        <source>Error on load file:
%1</source>
        <translation>Ошибка загрузки файла:
%1</translation>
    </message>
    <message>
        <source>Unable to save file:
%1</source>
        <translation>Не удаётся сохранить файл:
%1</translation>
    </message>
    <message>
        <source>Unknown file name!</source>
        <translation>Имя файла неизвестно!</translation>
    </message>
    <message>
        <source>Error on launch application %1: %2
Check Quillet preferences.</source>
        <translation>Ошибка запуска программы %1: %2
Проверьте настройки Quillet.</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Замена</translation>
    </message>
</context>
<context>
    <name>RecordPayload</name>
    <message>
        <source>The data file holds no record list this program can read.</source>
        <translation>В файле данных нет списка записей, понятного этой программе.</translation>
    </message>
</context>
<context>
    <name>SealedFile</name>
    <message>
        <source>The data file is damaged or was written by a newer program.</source>
        <translation>Файл данных повреждён или записан более новой программой.</translation>
    </message>
    <message>
        <source>The password does not open the data file.</source>
        <translation>Пароль не открывает файл данных.</translation>
    </message>
    <message>
        <source>The data file is damaged: its contents fail their check under the right password.</source>
        <translation>Файл данных повреждён: его содержимое не проходит проверку при верном пароле.</translation>
    </message>
    <message>
        <source>The cryptography library cannot be started.</source>
        <translation>Не удаётся запустить криптографическую библиотеку.</translation>
    </message>
    <message>
        <source>The data file asks for key parameters this program does not accept.</source>
        <translation>Файл данных требует параметров ключа, которые эта программа не принимает.</translation>
    </message>
    <message>
        <source>Not enough memory to derive the key of the data file.</source>
        <translation>Не хватает памяти, чтобы получить ключ файла данных.</translation>
    </message>
</context>
<context>
    <name>SetupScript</name>
    <message>
        <source>the file is missing.</source>
        <translation>файл отсутствует.</translation>
    </message>
    <message>
        <source>&quot;appname&quot; is empty.</source>
        <translation>значение «appname» пусто.</translation>
    </message>
    <message>
        <source>the folder named by &quot;baseroot&quot; cannot be found.</source>
        <translation>папка, указанная в «baseroot», не найдена.</translation>
    </message>
    <message>
        <source>&quot;toolcount&quot; does not match the programs described.</source>
        <translation>значение «toolcount» не совпадает с числом описанных программ.</translation>
    </message>
    <message>
        <source>No description</source>
        <translation>Нет описания</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>%1 Setup</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Not enough actual parameters!</source>
        <translation>Недостаточно параметров!</translation>
    </message>
</context>
<context>
    <name>ShaperStart</name>
    <message>
        <source>Host application not found!
The workshop&apos;s settings name no program, and %1 holds no init/ft.ini.</source>
        <translation>Основная программа не найдена!
В настройках мастерской не указана программа, а в %1 нет init/ft.ini.</translation>
    </message>
</context>
<context>
    <name>TAppSetupInfo</name>
    <message>
        <source>The options cannot be stored in the settings.</source>
        <translation>Не удаётся сохранить параметры в настройках.</translation>
    </message>
</context>
<context>
    <name>TBgForm</name>
    <message>
        <source>Tarvo Setwell</source>
        <translation>Tarvo Setwell</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Download component(s). Please wait...</source>
        <translation>Загрузка компонентов. Подождите...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>TFindReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;С учётом регистра</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только &amp;слово целиком</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Заменить на:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n замена</numerusform>
            <numerusform>%n замены</numerusform>
            <numerusform>%n замен</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>Текст «%1» не найден</translation>
    </message>
</context>
<context>
    <name>TProcForm</name>
    <message>
        <source>Setup</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Select components to install:</source>
        <translation>Выберите компоненты для установки:</translation>
    </message>
    <message>
        <source>Download size:</source>
        <translation>Объём загрузки:</translation>
    </message>
    <message>
        <source>Disk usage:</source>
        <translation>Место на диске:</translation>
    </message>
    <message>
        <source>Download components, if required</source>
        <translation>Загрузить компоненты при необходимости</translation>
    </message>
    <message>
        <source>Set the destination folder:</source>
        <translation>Папка установки:</translation>
    </message>
    <message>
        <source>Create a program group in the menu</source>
        <translation>Создать группу программ в меню</translation>
    </message>
    <message>
        <source>Create shortcut(s) on desktop</source>
        <translation>Создать ярлыки на рабочем столе</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <source>Show ReadMe file</source>
        <translation>Показать файл ReadMe</translation>
    </message>
    <message>
        <source>Visit developer&apos;s website</source>
        <translation>Посетить сайт разработчика</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;&gt;</source>
        <translation>&amp;Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Installation finished with errors. Not installed:
%1</source>
        <translation>Установка завершена с ошибками. Не установлено:
%1</translation>
    </message>
    <message>
        <source>&amp;Finish!</source>
        <translation>&amp;Готово!</translation>
    </message>
    <message>
        <source>Installation is not finished.
Exit setup?</source>
        <translation>Установка не завершена.
Выйти из программы установки?</translation>
    </message>
</context>
<context>
    <name>TQLMainForm</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 already exists.
Replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Printing %1 failed.</source>
        <translation>Не удалось напечатать %1.</translation>
    </message>
    <message>
        <source>Link to file</source>
        <translation>Ссылка на файл</translation>
    </message>
    <message>
        <source>URL from file</source>
        <translation>Адрес из файла</translation>
    </message>
    <message>
        <source>Image from file</source>
        <translation>Рисунок из файла</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New blank</source>
        <translation>Новый пустой</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Seach/&amp;Replace</source>
        <translation>Поиск и &amp;замена</translation>
    </message>
    <message>
        <source>Text conversion</source>
        <translation>Преобразование текста</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Netscape</source>
        <translation>&amp;Netscape</translation>
    </message>
    <message>
        <source>&amp;MSIE</source>
        <translation>&amp;MSIE</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Другой браузер</translation>
    </message>
    <message>
        <source>Open in e&amp;xtended</source>
        <translation>Открыть в &amp;расширенном редакторе</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Настройка...</translation>
    </message>
    <message>
        <source>&amp;HTML</source>
        <translation>&amp;HTML</translation>
    </message>
    <message>
        <source>&amp;JavaScript</source>
        <translation>&amp;JavaScript</translation>
    </message>
    <message>
        <source>&amp;CSS</source>
        <translation>&amp;CSS</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Tarvo Quillet %1
A small editor for HTML, style sheets, JavaScript, PHP and text.</source>
        <translation>Tarvo Quillet %1
Небольшой редактор HTML, таблиц стилей, JavaScript, PHP и текста.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tarvo Software online</source>
        <translation>Tarvo Software в сети</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Search and replace</source>
        <translation>Поиск и замена</translation>
    </message>
    <message>
        <source>Netscape</source>
        <translation>Netscape</translation>
    </message>
    <message>
        <source>MSIE</source>
        <translation>MSIE</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой браузер</translation>
    </message>
    <message>
        <source>Open in extended</source>
        <translation>Открыть в расширенном редакторе</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>NO highlite</source>
        <translation>Без подсветки</translation>
    </message>
    <message>
        <source>HTML highlite</source>
        <translation>Подсветка HTML</translation>
    </message>
    <message>
        <source>JavaScript highlite</source>
        <translation>Подсветка JavaScript</translation>
    </message>
    <message>
        <source>CSS highlite</source>
        <translation>Подсветка CSS</translation>
    </message>
    <message>
        <source>PHP highlite</source>
        <translation>Подсветка PHP</translation>
    </message>
</context>
<context>
    <name>TRecords</name>
    <message>
        <source>Data for new record is uncomplete!</source>
        <translation>Данные для записи неполны!</translation>
    </message>
    <message>
        <source>Data index out of range</source>
        <translation>Номер записи вне допустимых пределов</translation>
    </message>
    <message>
        <source>it is neither a sealed data file nor one of the earlier format</source>
        <translation>это не зашифрованный файл данных и не файл прежнего формата</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: %2
It was left as it is.</source>
        <translation>Файл данных %1 повреждён: %2
Он оставлен без изменений.</translation>
    </message>
    <message>
        <source>
The backup %1 holds the records as of the save before the last one.</source>
        <translation>
В резервной копии %1 записи на момент предпоследнего сохранения.</translation>
    </message>
    <message>
        <source>The records cannot be saved to %1: %2</source>
        <translation>Не удаётся сохранить записи в %1: %2</translation>
    </message>
    <message>
        <source>The records were saved, but not their backup %1: %2</source>
        <translation>Записи сохранены, а их резервная копия %1 — нет: %2</translation>
    </message>
    <message>
        <source>The data file has not been opened.</source>
        <translation>Файл данных не открыт.</translation>
    </message>
    <message>
        <source>The records were saved, but not their backup: </source>
        <translation>Записи сохранены, а их резервная копия — нет: </translation>
    </message>
</context>
<context>
    <name>TSetupForm</name>
    <message>
        <source>Setup</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Editor Options</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Program Locations</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>eMail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Auto hide menus</source>
        <translation>Скрывать лишние меню</translation>
    </message>
    <message>
        <source>Enable highliting</source>
        <translation>Подсветка синтаксиса</translation>
    </message>
    <message>
        <source>New documents are named after it; the extension follows the type</source>
        <translation>Так называются новые документы; расширение зависит от типа</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Default filename</source>
        <translation>Имя файла по умолчанию</translation>
    </message>
    <message>
        <source>and type</source>
        <translation>и тип</translation>
    </message>
    <message>
        <source>Netscape</source>
        <translation>Netscape</translation>
    </message>
    <message>
        <source>MSIE</source>
        <translation>MSIE</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой браузер</translation>
    </message>
    <message>
        <source>Extended editor</source>
        <translation>Расширенный редактор</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Выберите программу</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
</context>
<context>
    <name>TagSnippets</name>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Right-align P</source>
        <translation>Абзац вправо</translation>
    </message>
    <message>
        <source>Centred P</source>
        <translation>Абзац по центру</translation>
    </message>
    <message>
        <source>Justifyed P</source>
        <translation>Абзац по ширине</translation>
    </message>
    <message>
        <source>Block (DIV)</source>
        <translation>Блок (DIV)</translation>
    </message>
    <message>
        <source>Right-align DIV</source>
        <translation>Блок DIV вправо</translation>
    </message>
    <message>
        <source>Centerd DIV</source>
        <translation>Блок DIV по центру</translation>
    </message>
    <message>
        <source>Justifyed DIV</source>
        <translation>Блок DIV по ширине</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Мигающий</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Моноширинный</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Маркированный</translation>
    </message>
    <message>
        <source>Odrered</source>
        <translation>Нумерованный</translation>
    </message>
    <message>
        <source>List item</source>
        <translation>Элемент списка</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Ancor</source>
        <translation>Якорь</translation>
    </message>
    <message>
        <source>Link to file...</source>
        <translation>Ссылка на файл...</translation>
    </message>
    <message>
        <source>URL from file...</source>
        <translation>Адрес из файла...</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Image from file...</source>
        <translation>Рисунок из файла...</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Внедрённый объект</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Applet</source>
        <translation>Апплет</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Metas</source>
        <translation>Метатеги</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Тип содержимого</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Многострочное поле</translation>
    </message>
    <message>
        <source>List box</source>
        <translation>Список выбора</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Кнопка отправки</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Кнопка сброса</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HEAD</source>
        <translation>HEAD</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITLE</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>BODY</translation>
    </message>
    <message>
        <source>FRAMESET</source>
        <translation>FRAMESET</translation>
    </message>
    <message>
        <source>PRE-formatted</source>
        <translation>Предформатированный (PRE)</translation>
    </message>
    <message>
        <source>Break line</source>
        <translation>Перевод строки</translation>
    </message>
    <message>
        <source>Horizontal rule</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>document</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>window</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>navigator</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>function...</source>
        <translation>function...</translation>
    </message>
    <message>
        <source>write</source>
        <translation>write</translation>
    </message>
    <message>
        <source>writeln</source>
        <translation>writeln</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>alert</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>for</source>
        <translation>for</translation>
    </message>
    <message>
        <source>while</source>
        <translation>while</translation>
    </message>
    <message>
        <source>do while</source>
        <translation>do while</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>switch</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Внешние поля</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>Внутренние поля</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>foreground</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>family</source>
        <translation>Гарнитура</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>align</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>indent</source>
        <translation>Отступ первой строки</translation>
    </message>
    <message>
        <source>decoration</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Remove extra &amp;Spases</source>
        <translation>Убрать лишние &amp;пробелы</translation>
    </message>
    <message>
        <source>Remove HTML &amp;Tags</source>
        <translation>Убрать &amp;теги HTML</translation>
    </message>
    <message>
        <source>To &amp;Uppercase</source>
        <translation>В &amp;ВЕРХНИЙ РЕГИСТР</translation>
    </message>
    <message>
        <source>To &amp;Lowercase</source>
        <translation>В &amp;нижний регистр</translation>
    </message>
    <message>
        <source>&amp;Capitalise</source>
        <translation>&amp;Каждое Слово С Заглавной</translation>
    </message>
    <message>
        <source>Strict capitalise</source>
        <translation>Строго с заглавной</translation>
    </message>
    <message>
        <source>All (*.png *.gif *.jpg *.jpeg);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)</source>
        <translation>Все рисунки (*.png *.gif *.jpg *.jpeg);;Рисунки PNG (*.png);;Рисунки JPEG (*.jpg);;Рисунки JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>URL Shortcuts (*.url)</source>
        <translation>Интернет-ярлыки (*.url)</translation>
    </message>
    <message>
        <source>Selected text not found.
Apply action to all document?</source>
        <translation>Текст не выделен.
Применить действие ко всему документу?</translation>
    </message>
</context>
<context>
    <name>TemplateEditor</name>
    <message>
        <source>All (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Image (%1)</source>
        <translation>Рисунки (%1)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Load template</source>
        <translation>Загрузить шаблон</translation>
    </message>
    <message>
        <source>Save template as</source>
        <translation>Сохранить шаблон как</translation>
    </message>
    <message>
        <source>The content file of a template cannot be named like its description %1</source>
        <translation>Файл содержимого шаблона не может называться так же, как его описание %1</translation>
    </message>
    <message>
        <source>Add associated file</source>
        <translation>Добавить связанный файл</translation>
    </message>
    <message>
        <source>Save changes in existing template?</source>
        <translation>Сохранить изменения в существующем шаблоне?</translation>
    </message>
    <message>
        <source>Can&apos;t copy file %1
%2</source>
        <translation>Не удаётся скопировать файл %1
%2</translation>
    </message>
    <message>
        <source>Overwrite existing file %1?</source>
        <translation>Перезаписать существующий файл %1?</translation>
    </message>
    <message>
        <source>File for template not set,
load file for template first!</source>
        <translation>Файл шаблона не задан,
сначала загрузите файл шаблона!</translation>
    </message>
    <message>
        <source>Type of template is unknown!</source>
        <translation>Тип шаблона неизвестен!</translation>
    </message>
    <message>
        <source>Set template name first!</source>
        <translation>Сначала задайте имя шаблона!</translation>
    </message>
</context>
<context>
    <name>TemplateEditorForm</name>
    <message>
        <source>Tarvo Template Editor</source>
        <translation>Редактор шаблонов Tarvo</translation>
    </message>
    <message>
        <source>Makes and edits the templates of the workshop&apos;s New file dialog.</source>
        <translation>Создаёт и правит шаблоны для окна «Новый файл» мастерской.</translation>
    </message>
    <message>
        <source>Tarvo Template Editor %1</source>
        <translation>Редактор шаблонов Tarvo %1</translation>
    </message>
    <message>
        <source>Template description</source>
        <translation>Описание шаблона</translation>
    </message>
    <message>
        <source>Choose the preview picture</source>
        <translation>Выбрать рисунок для просмотра</translation>
    </message>
    <message>
        <source>Picture file:</source>
        <translation>Файл рисунка:</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Vendor name</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Template type</source>
        <translation>Тип шаблона</translation>
    </message>
    <message>
        <source>Template resources</source>
        <translation>Ресурсы шаблона</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Копировать файлы</translation>
    </message>
    <message>
        <source>Copy the picture and the associated files next to the template</source>
        <translation>Скопировать рисунок и связанные файлы к шаблону</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2</source>
        <translation>Не удаётся загрузить рисунок %1: %2</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Файл рисунка</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>%1 is missing.</source>
        <translation>Нет файла %1.</translation>
    </message>
    <message>
        <source>Uninstall information not found!</source>
        <translation>Сведения для удаления не найдены!</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Uninstall %1 and all components?</source>
        <translation>Удалить %1 со всеми компонентами?</translation>
    </message>
    <message>
        <source>Uninstall aborted!</source>
        <translation>Удаление прервано!</translation>
    </message>
    <message>
        <source>Uninstall complete!</source>
        <translation>Удаление завершено!</translation>
    </message>
</context>
<context>
    <name>Unpacker</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Не удаётся заменить %1</translation>
    </message>
    <message>
        <source>A folder is in the way of %1</source>
        <translation>Файлу %1 мешает папка с тем же именем</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot create link %1</source>
        <translation>Не удаётся создать ссылку %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
</context>
<context>
    <name>keyfold</name>
    <message>
        <source>Tarvo Password Manager</source>
        <translation>Менеджер паролей Tarvo</translation>
    </message>
</context>
</TS>
