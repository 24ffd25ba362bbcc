<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>app</name>
    <message>
        <source>«%1» не читается как сохранённая игра: %2</source>
        <translation>“%1” cannot be read as a saved game: %2</translation>
    </message>
    <message>
        <source>использование: bimora --solve ФАЙЛ.svg2</source>
        <translation>usage: bimora --solve FILE.svg2</translation>
    </message>
    <message>
        <source>игру «%1» выиграть нельзя: число клеток какого-то цвета на её доске не делится на три</source>
        <translation>the game “%1” cannot be won: some colour on its board does not fill a multiple of three cells</translation>
    </message>
    <message>
        <source>решение не удалось вывести</source>
        <translation>the solution could not be written</translation>
    </message>
    <message>
        <source>Не удалось создать папку данных игрока «%1» или перейти в неё.
Рекорды и настройки будут храниться в рабочей папке «%2».</source>
        <translation>Could not create or open the player data folder “%1”.
Records and options will be kept in the working folder “%2”.</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Генератор случайных чисел не дает допустимых значений</source>
        <translation>The random number generator is not producing usable values</translation>
    </message>
    <message>
        <source>В коде расклада есть знаки, которых в кодах не бывает.</source>
        <translation>The deal code contains characters that never appear in deal codes.</translation>
    </message>
    <message>
        <source>Код расклада должен состоять из 58 знаков (не считая пробелов и черточек).</source>
        <translation>A deal code has 58 characters (not counting spaces and dashes).</translation>
    </message>
    <message>
        <source>Это код расклада другой версии игры.</source>
        <translation>This deal code is from another version of the game.</translation>
    </message>
    <message>
        <source>В коде расклада указана сложность, которой в игре нет.</source>
        <translation>The deal code gives a difficulty level the game does not have.</translation>
    </message>
    <message>
        <source>Код расклада не сходится с контрольными знаками: вероятно, в нем опечатка.</source>
        <translation>The deal code does not match its check characters: there is probably a typo.</translation>
    </message>
    <message>
        <source>Код расклада описывает доску, которая не может быть раскладом.</source>
        <translation>The deal code describes a board that cannot be dealt.</translation>
    </message>
    <message>
        <source>Это не код расклада.</source>
        <translation>This is not a deal code.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Зорин</source>
        <translation>Zorin</translation>
    </message>
    <message>
        <source>Платон</source>
        <translation>Platon</translation>
    </message>
    <message>
        <source>Ильич</source>
        <translation>Ilyich</translation>
    </message>
    <message>
        <source>KUBIKON — игры, которые тренируют ум</source>
        <translation>KUBIKON — games that train your mind</translation>
    </message>
</context>
<context>
    <name>storage</name>
    <message>
        <source>папки «%1» больше нет</source>
        <translation>the folder “%1” no longer exists</translation>
    </message>
    <message>
        <source>замок «%1» не удалось создать</source>
        <translation>the lock “%1” could not be created</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл превысил наибольший допустимый размер</source>
        <translation>the file has reached the largest size allowed</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода: диск неисправен или отключён</source>
        <translation>input/output error: the disk is faulty or disconnected</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>символические ссылки замкнуты в круг</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>файл с таким именем уже есть</source>
        <translation>a file with this name already exists</translation>
    </message>
    <message>
        <source>файл не отдаёт данные сразу: это не обычный файл на диске</source>
        <translation>the file does not return its data at once: it is not a regular file on a disk</translation>
    </message>
    <message>
        <source>файлы лежат на разных дисках</source>
        <translation>the files are on different disks</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал, устройство или сокет</source>
        <translation>this is not a regular file but a pipe, device or socket</translation>
    </message>
    <message>
        <source>файл не удалось открыть: </source>
        <translation>the file could not be opened: </translation>
    </message>
    <message>
        <source>файл не удалось прочитать: </source>
        <translation>the file could not be read: </translation>
    </message>
    <message>
        <source>это ссылка на папку, а не на файл</source>
        <translation>this is a link to a folder, not to a file</translation>
    </message>
    <message>
        <source>на месте файла стоит папка</source>
        <translation>there is a folder where the file should be</translation>
    </message>
    <message>
        <source>это ссылка на канал, устройство или сокет, а не на обычный файл</source>
        <translation>this is a link to a pipe, device or socket, not to a regular file</translation>
    </message>
    <message>
        <source>на месте файла стоит канал, устройство или сокет</source>
        <translation>there is a pipe, device or socket where the file should be</translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation>this is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>заняты все имена копий до «%1»</source>
        <translation>every backup name up to “%1” is already in use</translation>
    </message>
    <message>
        <source>на месте файла стоит папка или устройство</source>
        <translation>there is a folder or device where the file should be</translation>
    </message>
    <message>
        <source>файл не удалось записать</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>Файл «%1» остался прежним.</source>
        <translation>The file “%1” is unchanged.</translation>
    </message>
    <message>
        <source>Файла «%1» нет.</source>
        <translation>There is no file “%1”.</translation>
    </message>
    <message>
        <source>Настройки не прочитаны из файла «%1»: %2.</source>
        <translation>The options were not read from the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Настройки не сохранены: %1. %2</source>
        <translation>The options were not saved: %1. %2</translation>
    </message>
    <message>
        <source>; отложить его в сторону не удалось: %1</source>
        <translation>; it could not be moved aside: %1</translation>
    </message>
    <message>
        <source>Копию файла рекордов «%1» сохранить не удалось (%2), поэтому он оставлен в старом формате; рекорды доступны до выхода из игры.</source>
        <translation>A copy of the records file “%1” could not be saved (%2), so it is left in the old format; the records are available until you quit the game.</translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не удалось записать в новом формате (%2). Он оставлен как был; рекорды доступны до выхода из игры.</source>
        <translation>The records file “%1” could not be written in the new format (%2). It is left as it was; the records are available until you quit the game.</translation>
    </message>
    <message>
        <source>Рекорд не сохранён: %1. %2</source>
        <translation>The record was not saved: %1. %2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>Рекорд не сохранён: %1.</source>
        <translation>The record was not saved: %1.</translation>
    </message>
    <message>
        <source>файл рекордов «%1» не перезаписан: %2</source>
        <translation>the records file “%1” was not overwritten: %2</translation>
    </message>
    <message>
        <source>копию файла рекордов старой версии «%1» сохранить не удалось (%2), а без неё он не перезаписывается</source>
        <translation>a copy of the old-format records file “%1” could not be saved (%2), and without one it is not overwritten</translation>
    </message>
    <message>
        <source>Файл рекордов «%1» был в формате старой версии; его копия сохранена под именем «%2».</source>
        <translation>The records file “%1” was in the old format; a copy of it has been saved as “%2”.</translation>
    </message>
    <message>
        <source>файл рекордов «%1» не читается (%2) и не перезаписывается</source>
        <translation>the records file “%1” cannot be read (%2) and is not overwritten</translation>
    </message>
    <message>
        <source>файл рекордов «%1» не читается (%2), а отложить его в сторону не удалось (%3); поверх него рекорд не записывается</source>
        <translation>the records file “%1” cannot be read (%2) and could not be moved aside (%3), so the record is not written over it</translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не читался (%2); он сохранён под именем «%3», а рекорд записан в новую таблицу.</source>
        <translation>The records file “%1” could not be read (%2); it has been saved as “%3”, and the record has been written to a new table.</translation>
    </message>
    <message>
        <source>%1Другое окно игры тем временем записало результаты лучше: для рекорда не осталось места в таблице.</source>
        <translation>%1Meanwhile another game window saved better results, so there is no room left in the table for this record.</translation>
    </message>
    <message>
        <source>номер позиции %1 лежит вне 0..1000</source>
        <translation>the position number %1 is outside 0..1000</translation>
    </message>
    <message>
        <source>уровень %1 лежит вне 2..9</source>
        <translation>the level %1 is outside 2..9</translation>
    </message>
    <message>
        <source>в позиции %1 число ходов лежит вне 0..1000</source>
        <translation>in position %1 the number of moves is outside 0..1000</translation>
    </message>
    <message>
        <source>в позиции %1 на доске есть цвет вне 0..8</source>
        <translation>in position %1 the board has a colour outside 0..8</translation>
    </message>
    <message>
        <source>в позиции %1 цветов на доске не столько, сколько их в раскладе</source>
        <translation>in position %1 the board’s colours do not match those of a deal</translation>
    </message>
    <message>
        <source>Не удалось создать папку сохранённых игр «%1».</source>
        <translation>The saved games folder “%1” could not be created.</translation>
    </message>
    <message>
        <source>«%1» не является папкой: сохранённые игры там храниться не могут.</source>
        <translation>“%1” is not a folder: saved games cannot be kept there.</translation>
    </message>
    <message>
        <source>Имя «%1» не подходит для сохранённой игры: в нём не должно быть знаков «/» и «\», двух точек подряд и нулевого символа.</source>
        <translation>The name “%1” cannot be used for a saved game: it must not contain “/”, “\”, two dots in a row or a null character.</translation>
    </message>
    <message>
        <source>Игра не сохранена в файл «%1»: %2. Прежний файл с этим именем, если он был, остался как есть.</source>
        <translation>The game was not saved to the file “%1”: %2. Any earlier file of that name is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать сохранённую игру «%1»: %2.</source>
        <translation>The saved game “%1” could not be read: %2.</translation>
    </message>
    <message>
        <source>поле «%1» %2</source>
        <translation>the field “%1” %2</translation>
    </message>
    <message>
        <source>должно быть объектом</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>должно быть целым числом от %1 до %2</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>должно быть датой вида «2026-12-15»</source>
        <translation>must be a date like “2026-12-15”</translation>
    </message>
    <message>
        <source>больше числа сыгранных партий</source>
        <translation>is more than the number of games played</translation>
    </message>
    <message>
        <source>больше числа побед</source>
        <translation>is more than the number of wins</translation>
    </message>
    <message>
        <source>должно называться числом ходов от 1 до %1</source>
        <translation>must be keyed by a number of moves from 1 to %1</translation>
    </message>
    <message>
        <source>должно насчитывать столько побед без подсказки, сколько их в «%1» и «%2»</source>
        <translation>must count as many wins without a hint as “%1” and “%2” do</translation>
    </message>
    <message>
        <source>должно быть тогда и только тогда, когда есть победы без подсказки</source>
        <translation>must be present exactly when there are wins without a hint</translation>
    </message>
    <message>
        <source>больше самой длинной серии</source>
        <translation>is more than the longest run</translation>
    </message>
    <message>
        <source>больше числа побед в раскладах дня</source>
        <translation>is more than the number of daily deals won</translation>
    </message>
    <message>
        <source>должно быть тогда и только тогда, когда идёт серия</source>
        <translation>must be present exactly when a run is in progress</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ, статистика столько не занимает</source>
        <translation>the file is larger than %1 MiB, more than statistics ever take</translation>
    </message>
    <message>
        <source>это не документ JSON (ошибка у байта %1)</source>
        <translation>this is not a JSON document (error at byte %1)</translation>
    </message>
    <message>
        <source>документ должен быть объектом JSON</source>
        <translation>the document must be a JSON object</translation>
    </message>
    <message>
        <source>папку «%1» не удалось создать</source>
        <translation>the folder “%1” could not be created</translation>
    </message>
    <message>
        <source>Статистика не сохранена: %1. %2</source>
        <translation>The statistics were not saved: %1. %2</translation>
    </message>
    <message>
        <source>повреждён</source>
        <translation>is damaged</translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>Файл статистики «%1» %2: %3.</source>
        <translation>The statistics file “%1” %2: %3.</translation>
    </message>
    <message>
        <source> Отложить его в сторону не удалось (%1), поэтому статистика этого сеанса не будет сохранена.</source>
        <translation> It could not be moved aside (%1), so the statistics of this session will not be saved.</translation>
    </message>
    <message>
        <source> Он сохранён под именем «%1».</source>
        <translation> It is saved as “%1”.</translation>
    </message>
    <message>
        <source> Статистика начинается заново.</source>
        <translation> The statistics start afresh.</translation>
    </message>
    <message>
        <source>Статистика не сохранена: %1. Файл «%2» остался прежним.</source>
        <translation>The statistics were not saved: %1. The file “%2” is unchanged.</translation>
    </message>
    <message>
        <source>файл сейчас не читается как статистика (%1)</source>
        <translation>the file can no longer be read as statistics (%1)</translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт, а в файле настроек их %1</source>
        <translation>
            <numerusform>the file has %n byte, while an options file has %1</numerusform>
            <numerusform>the file has %n bytes, while an options file has %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт: это меньше, чем в файле рекордов любой версии</source>
        <translation>
            <numerusform>the file has only %n byte, fewer than a records file of any version</numerusform>
            <numerusform>the file has only %n bytes, fewer than a records file of any version</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</source>
        <translation>
            <numerusform>the file has %n byte instead of %1 and holds no old-format records: it is truncated or damaged</numerusform>
            <numerusform>the file has %n bytes instead of %1 and holds no old-format records: it is truncated or damaged</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт, а в сохранённой игре их %1</source>
        <translation>
            <numerusform>the file has %n byte, while a saved game has %1</numerusform>
            <numerusform>the file has %n bytes, while a saved game has %1</numerusform>
        </translation>
    </message>
    <message>
        <source>файл сейчас записывает другое окно игры (замок «%1»)</source>
        <translation>another window of the game is writing the file right now (lock “%1”)</translation>
    </message>
    <message>
        <source>под именем замка «%1» стоит не обычный файл, а папка, ссылка или устройство; уберите его, и запись пойдёт</source>
        <translation>the lock “%1” is not a regular file but a folder, a link or a device; remove it and saving will work</translation>
    </message>
    <message>
        <source>запись %1 не похожа на рекорд игры: файл испорчен</source>
        <translation>entry %1 is no record the game could have written: the file is damaged</translation>
    </message>
    <message>
        <source>Рекорд пока не сохранён: %1.</source>
        <translation>The record is not saved yet: %1.</translation>
    </message>
    <message>
        <source>%1Партия с невозможной историей ходов не записана в таблицу рекордов.</source>
        <translation>%1A game with an impossible history was not put in the records table.</translation>
    </message>
    <message>
        <source> Он оставлен как есть, поэтому статистика этого сеанса не будет сохранена.</source>
        <translation> It is left as it is, so this session’s statistics will not be saved.</translation>
    </message>
    <message>
        <source>Статистика пока не сохранена: %1.</source>
        <translation>The statistics are not saved yet: %1.</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>БИМОРА версия 4.0</source>
        <translation>BIMORA version 4.0</translation>
    </message>
    <message>
        <source>* АВТОР ПРОГРАММЫ И ИДЕИ *</source>
        <translation>* PROGRAM AND IDEA BY *</translation>
    </message>
    <message>
        <source>электронная почта</source>
        <translation>email</translation>
    </message>
    <message>
        <source>адрес в интернете</source>
        <translation>website</translation>
    </message>
    <message>
        <source>* ПРИЗЫ ПРЕДОСТАВЛЯЕТ *</source>
        <translation>* PRIZES PROVIDED BY *</translation>
    </message>
    <message>
        <source>компания </source>
        <translation>the company </translation>
    </message>
    <message>
        <source>В новой версии добавлены возможности:</source>
        <translation>New in this version:</translation>
    </message>
    <message>
        <source>повторить ход</source>
        <translation>redo a move</translation>
    </message>
    <message>
        <source>отменить  последние ходы</source>
        <translation>undo the last moves</translation>
    </message>
    <message>
        <source>новый интерфейс</source>
        <translation>a new interface</translation>
    </message>
    <message>
        <source>просмотреть игру</source>
        <translation>a game viewer</translation>
    </message>
    <message>
        <source>исправлены ошибки</source>
        <translation>bugs fixed</translation>
    </message>
    <message>
        <source>8 уровней сложности</source>
        <translation>8 difficulty levels</translation>
    </message>
    <message>
        <source>ВЫИГРАТЬ ПРИЗ</source>
        <translation>WIN A PRIZE</translation>
    </message>
    <message>
        <source>О игре</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ui::Colours</name>
    <message>
        <source>Полоса прокрутки</source>
        <translation>Scroll Bar</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Заголовок активного окна</source>
        <translation>Active Caption</translation>
    </message>
    <message>
        <source>Заголовок неактивного окна</source>
        <translation>Inactive Caption</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Окно</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Рамка окна</source>
        <translation>Window Frame</translation>
    </message>
    <message>
        <source>Текст меню</source>
        <translation>Menu Text</translation>
    </message>
    <message>
        <source>Текст окна</source>
        <translation>Window Text</translation>
    </message>
    <message>
        <source>Текст заголовка</source>
        <translation>Caption Text</translation>
    </message>
    <message>
        <source>Рамка активного окна</source>
        <translation>Active Border</translation>
    </message>
    <message>
        <source>Рамка неактивного окна</source>
        <translation>Inactive Border</translation>
    </message>
    <message>
        <source>Рабочая область программы</source>
        <translation>Application Workspace</translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Выделенный текст</source>
        <translation>Highlight Text</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Button Face</translation>
    </message>
    <message>
        <source>Тень кнопки</source>
        <translation>Button Shadow</translation>
    </message>
    <message>
        <source>Недоступный текст</source>
        <translation>Gray Text</translation>
    </message>
    <message>
        <source>Текст кнопки</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>Текст неактивного заголовка</source>
        <translation>Inactive Caption Text</translation>
    </message>
    <message>
        <source>Блик кнопки</source>
        <translation>Button Highlight</translation>
    </message>
    <message>
        <source>Тёмная тень объёма</source>
        <translation>3D Dark Shadow</translation>
    </message>
    <message>
        <source>Светлый край объёма</source>
        <translation>3D Light</translation>
    </message>
    <message>
        <source>Текст подсказки</source>
        <translation>Info Text</translation>
    </message>
    <message>
        <source>Фон подсказки</source>
        <translation>Info Background</translation>
    </message>
    <message>
        <source>Ссылка</source>
        <translation>Hot Light</translation>
    </message>
    <message>
        <source>Градиент активного заголовка</source>
        <translation>Gradient Active Caption</translation>
    </message>
    <message>
        <source>Градиент неактивного заголовка</source>
        <translation>Gradient Inactive Caption</translation>
    </message>
    <message>
        <source>Выделение в меню</source>
        <translation>Menu Highlight</translation>
    </message>
    <message>
        <source>Строка меню</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Фуксия</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Серо-зелёный</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>Небесно-голубой</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Кремовый</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Средне-серый</source>
        <translation>Medium Gray</translation>
    </message>
</context>
<context>
    <name>ui::DealTransfer</name>
    <message>
        <source>В буфере обмена нет кода расклада.</source>
        <translation>There is no deal code on the clipboard.</translation>
    </message>
</context>
<context>
    <name>ui::DifficultyPanel</name>
    <message>
        <source>Нормальная</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Простая (степень 1)</source>
        <translation>Easy (level 1)</translation>
    </message>
    <message>
        <source>Очень простая (степень 2)</source>
        <translation>Very easy (level 2)</translation>
    </message>
    <message>
        <source>Очень простая (степень 3)</source>
        <translation>Very easy (level 3)</translation>
    </message>
    <message>
        <source>Очень простая (степень 4)</source>
        <translation>Very easy (level 4)</translation>
    </message>
    <message>
        <source>Очень простая (степень 5)</source>
        <translation>Very easy (level 5)</translation>
    </message>
    <message>
        <source>Очень простая (степень 6)</source>
        <translation>Very easy (level 6)</translation>
    </message>
    <message>
        <source>Очень простая (степень 7)</source>
        <translation>Very easy (level 7)</translation>
    </message>
    <message>
        <source>Уровень сложности</source>
        <translation>Difficulty level</translation>
    </message>
    <message>
        <source>Установка вступит в силу в новой игре</source>
        <translation>Takes effect from the next game</translation>
    </message>
    <message>
        <source>Список уровней</source>
        <translation>Difficulty levels</translation>
    </message>
    <message>
        <source>Открывает список уровней сложности</source>
        <translation>Opens the list of difficulty levels</translation>
    </message>
</context>
<context>
    <name>ui::ErrorReport</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ui::ExtrasMenu</name>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Копировать код расклада</source>
        <translation>Copy deal code</translation>
    </message>
    <message>
        <source>Играть расклад из буфера обмена</source>
        <translation>Play deal from clipboard</translation>
    </message>
    <message>
        <source>Расклад дня</source>
        <translation>Daily deal</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Плитки с символами</source>
        <translation>Symbol tiles</translation>
    </message>
    <message>
        <source>Клавиши…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>Язык: русский / English</source>
        <translation>Language: русский / English</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Начать расклад заново</source>
        <translation>Restart deal</translation>
    </message>
    <message>
        <source>Загрузка игры…</source>
        <translation>Load game…</translation>
    </message>
    <message>
        <source>Сохранение игры…</source>
        <translation>Save game…</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Повторить ход</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Сложность…</source>
        <translation>Difficulty…</translation>
    </message>
    <message>
        <source>Посмотреть игру…</source>
        <translation>View game…</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Лучшие игроки</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>О игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Меню действий</source>
        <translation>Game menu</translation>
    </message>
</context>
<context>
    <name>ui::GameViewer</name>
    <message>
        <source>Просмотр игры</source>
        <translation>Game viewer</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Сохраненные игры</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Количество ходов:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Предыдущий ход</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Следующий ход</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Не выбрана сохранённая игра.</source>
        <translation>No saved game is selected.</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Цель игры</source>
        <translation>Aim of the game</translation>
    </message>
    <message>
        <source>Затратив как можно меньше ходов собрать кубики в 9 групп,</source>
        <translation>Sort the cubes into 9 groups in as few moves as possible;</translation>
    </message>
    <message>
        <source>высота столбца должна быть кратна 3 кубикам (см. рисунок 1 и 2).</source>
        <translation>each column’s height must be a multiple of 3 cubes (see pictures 1 and 2).</translation>
    </message>
    <message>
        <source>Управление</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Стрелки - перемещение рядов и колонок кратно трем кубикам.</source>
        <translation>Arrows - shift rows and columns by three cubes.</translation>
    </message>
    <message>
        <source>Левый курок мышки - вращение соседних кубиков по часовой </source>
        <translation>Left mouse button - rotate the surrounding cubes </translation>
    </message>
    <message>
        <source>стрелке.</source>
        <translation>clockwise.</translation>
    </message>
    <message>
        <source>Правый курок мышки - вращение соседних кубиков против часовой </source>
        <translation>Right mouse button - rotate the surrounding cubes </translation>
    </message>
    <message>
        <source>стрелки.</source>
        <translation>anticlockwise.</translation>
    </message>
    <message>
        <source>Pause - пауза.</source>
        <translation>Pause - pause the game.</translation>
    </message>
    <message>
        <source>Рекорды и призы</source>
        <translation>Records and prizes</translation>
    </message>
    <message>
        <source>Если установите рекорд, программа запомнит расположение кубиков </source>
        <translation>When you set a record, the game remembers the position of the cubes </translation>
    </message>
    <message>
        <source>в игре.Докажите, что Вы умнее других - пришлите Result.ini на мой </source>
        <translation>in that game. Prove you are smarter than the rest - send Result.ini to my </translation>
    </message>
    <message>
        <source>) для публикации на сайте </source>
        <translation>) and your achievements will be published on </translation>
    </message>
    <message>
        <source> Ваших достижений.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>На сайте </source>
        <translation>On </translation>
    </message>
    <message>
        <source> Вы также найдете алгоритмы </source>
        <translation> you will also find ways </translation>
    </message>
    <message>
        <source>прохождения.</source>
        <translation>to solve the puzzle.</translation>
    </message>
    <message>
        <source>Если придумаете новый способ прохождения, отправьте мне на email </source>
        <translation>If you come up with a new way to solve it, email it to me </translation>
    </message>
    <message>
        <source>) Ваш алгоритм.</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Рисунок 1</source>
        <translation>Picture 1</translation>
    </message>
    <message>
        <source>Рисунок 2</source>
        <translation>Picture 2</translation>
    </message>
    <message>
        <source>Нашли ошибку в программе или хотите предложить что-то полезное? Напишите автору: </source>
        <translation>Found a bug or have an idea for the game? Write to the author: </translation>
    </message>
</context>
<context>
    <name>ui::HintController</name>
    <message>
        <source>Бимора</source>
        <translation>Bimora</translation>
    </message>
    <message>
        <source>Игра решена с подсказкой и не попадает в таблицу рекордов.</source>
        <translation>This game was solved with a hint, so it does not go into the records table.</translation>
    </message>
</context>
<context>
    <name>ui::KeysWindow</name>
    <message>
        <source>курсор на соседнюю клетку</source>
        <translation>move the cursor to a neighbouring cell</translation>
    </message>
    <message>
        <source>Enter, Пробел</source>
        <translation>Enter, Space</translation>
    </message>
    <message>
        <source>повернуть блок вокруг курсора по часовой стрелке</source>
        <translation>rotate the block around the cursor clockwise</translation>
    </message>
    <message>
        <source>Shift+Enter, Shift+Пробел</source>
        <translation>Shift+Enter, Shift+Space</translation>
    </message>
    <message>
        <source>повернуть блок против часовой стрелки</source>
        <translation>rotate the block anticlockwise</translation>
    </message>
    <message>
        <source>сдвинуть строку курсора влево / вправо</source>
        <translation>shift the cursor’s row left / right</translation>
    </message>
    <message>
        <source>сдвинуть столбец курсора вверх / вниз</source>
        <translation>shift the cursor’s column up / down</translation>
    </message>
    <message>
        <source>отменить ход</source>
        <translation>undo a move</translation>
    </message>
    <message>
        <source>вернуть ход</source>
        <translation>redo a move</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>начать расклад заново</source>
        <translation>restart the deal</translation>
    </message>
    <message>
        <source>подсказка</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>копировать код расклада</source>
        <translation>copy the deal code</translation>
    </message>
    <message>
        <source>играть расклад из буфера обмена</source>
        <translation>play the deal from the clipboard</translation>
    </message>
    <message>
        <source>расклад дня</source>
        <translation>daily deal</translation>
    </message>
    <message>
        <source>статистика</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>справка</source>
        <translation>help</translation>
    </message>
    <message>
        <source>пауза и продолжение игры</source>
        <translation>pause and resume the game</translation>
    </message>
    <message>
        <source>Enter в поле имени</source>
        <translation>Enter in the name field</translation>
    </message>
    <message>
        <source>записать рекорд под этим именем</source>
        <translation>save the record under this name</translation>
    </message>
    <message>
        <source>закрыть окно</source>
        <translation>close the window</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>загрузка игры</source>
        <translation>load a game</translation>
    </message>
    <message>
        <source>сохранение игры</source>
        <translation>save the game</translation>
    </message>
    <message>
        <source>закрыть панель загрузки, сохранения или сложности</source>
        <translation>close the load, save or difficulty panel</translation>
    </message>
    <message>
        <source>лучшие игроки</source>
        <translation>best players</translation>
    </message>
    <message>
        <source>меню всех действий с их клавишами</source>
        <translation>menu of all actions and their keys</translation>
    </message>
    <message>
        <source>выход из игры</source>
        <translation>quit the game</translation>
    </message>
    <message>
        <source>Enter при сохранении</source>
        <translation>Enter when saving</translation>
    </message>
    <message>
        <source>сохранить игру под введённым именем</source>
        <translation>save the game under the name typed</translation>
    </message>
    <message>
        <source>Enter, Esc</source>
        <translation>Enter, Esc</translation>
    </message>
    <message>
        <source>убрать надпись «Вы проиграли»</source>
        <translation>dismiss the “You lost” notice</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>в панелях и окнах: к следующей кнопке, списку, строке</source>
        <translation>in panels and windows: to the next button, list, row</translation>
    </message>
    <message>
        <source>в панелях и окнах: нажать то, что в рамке</source>
        <translation>in panels and windows: press what the frame is on</translation>
    </message>
    <message>
        <source>↑ ↓, Enter</source>
        <translation>↑ ↓, Enter</translation>
    </message>
    <message>
        <source>выбрать и открыть игру или рекорд (у лидеров: вызов)</source>
        <translation>choose and open a game or record (in the records: challenge)</translation>
    </message>
    <message>
        <source>Пробел, Alt+↓</source>
        <translation>Space, Alt+↓</translation>
    </message>
    <message>
        <source>список уровней сложности; Enter на панели: OK</source>
        <translation>the list of difficulty levels; Enter on the panel: OK</translation>
    </message>
    <message>
        <source>Menu, Shift+F10 у лидеров</source>
        <translation>Menu, Shift+F10 in the records</translation>
    </message>
    <message>
        <source>меню рекорда: код расклада</source>
        <translation>the record&apos;s menu: the deal code</translation>
    </message>
    <message>
        <source>← →, Home, End в просмотре</source>
        <translation>← →, Home, End in the viewer</translation>
    </message>
    <message>
        <source>ход назад, вперёд, к началу, к концу</source>
        <translation>a move back, forward, to the start, to the end</translation>
    </message>
</context>
<context>
    <name>ui::Language</name>
    <message>
        <source>Бимора</source>
        <translation>Bimora</translation>
    </message>
</context>
<context>
    <name>ui::LoadPanel</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Игра сохранена в старой версии, загрузка не возможна.</source>
        <translation>This game was saved by an old version and cannot be loaded.</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Не выбрана сохранённая игра.</source>
        <translation>No saved game is selected.</translation>
    </message>
    <message>
        <source>Сохраненные игры</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Выберите игру для загрузки</source>
        <translation>Choose a game to load</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Загружает выбранную игру</source>
        <translation>Loads the selected game</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрывает панель загрузки</source>
        <translation>Closes the load panel</translation>
    </message>
</context>
<context>
    <name>ui::LoseOverlay</name>
    <message>
        <source>Вы проиграли</source>
        <translation>You lost</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Бимора</source>
        <translation>Bimora</translation>
    </message>
    <message>
        <source>Не всё удалось сохранить:
%1

Если выйти сейчас, это будет потеряно.</source>
        <translation>Not everything could be saved:
%1

If you quit now, it will be lost.</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Остаться</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>Бимора — запись ждёт, пока другое окно игры освободит файл</source>
        <translation>Bimora — saving waits for another window of the game to free the file</translation>
    </message>
</context>
<context>
    <name>ui::MovesHistogram</name>
    <message>
        <source>Побед без подсказки здесь пока нет: сыграйте и выиграйте партию — и здесь появится, за сколько ходов.</source>
        <translation>No wins without a hint yet: win a game, and you will see here how many moves it took.</translation>
    </message>
    <message>
        <source>ходов до победы</source>
        <translation>moves to win</translation>
    </message>
</context>
<context>
    <name>ui::NameEntryOverlay</name>
    <message>
        <source>Вы выйграли!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>Введите имя:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Имя записывается в файлы рекордов и игр буквами кириллицы и латиницы: знака «%1» в нём быть не может.</source>
        <translation>Names are stored in the records and saved games in Cyrillic and Latin letters only: the character “%1” cannot be used.</translation>
    </message>
    <message>
        <source>%1 Имя попадет в таблицу рекордов после Enter</source>
        <translation>%1 Press Enter to put your name in the records table</translation>
    </message>
    <message>
        <source>Розетка победителя</source>
        <translation>Winner’s rosette</translation>
    </message>
</context>
<context>
    <name>ui::OptionsApplier</name>
    <message>
        <source>Рисунок плиток &quot;%1&quot; меньше %2 x %3 точек, поэтому плитки остались прежними.</source>
        <translation>The tile picture &quot;%1&quot; is smaller than %2 x %3 pixels, so the tiles have not changed.</translation>
    </message>
</context>
<context>
    <name>ui::OptionsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Время игры</source>
        <translation>Game time</translation>
    </message>
    <message>
        <source>Количество ходов</source>
        <translation>Number of moves</translation>
    </message>
    <message>
        <source>Стрелки</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Левая</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Правая</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Нижняя</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Верхняя </source>
        <translation>Top </translation>
    </message>
    <message>
        <source>Плитки: девять цветов, вверху обычные, внизу подсвеченные (225 x 50)</source>
        <translation>Tiles: nine colours, plain above, highlighted below (225 x 50)</translation>
    </message>
    <message>
        <source>Изображение (bmp)</source>
        <translation>Picture (bmp)</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Если вручную, то нужно удалить файл &quot;op.txt&quot;</source>
        <translation>To reset by hand, delete the file &quot;op.txt&quot;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::PauseLabel</name>
    <message>
        <source>ПАУЗА</source>
        <translation>PAUSE</translation>
    </message>
</context>
<context>
    <name>ui::PictureChooser</name>
    <message>
        <source>Открыть рисунок</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Цвет шрифта</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>ui::PictureFiles</name>
    <message>
        <source>Файл &quot;%1&quot; не найден.</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; не прочитан: %2.</source>
        <translation>The picture &quot;%1&quot; could not be read: %2.</translation>
    </message>
    <message>
        <source>Рисунок &quot;%1&quot; не прочитан: файл больше %2 МБ.</source>
        <translation>The picture &quot;%1&quot; could not be read: the file is larger than %2 MB.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать как %2: рисунок повреждён или обрезан.</source>
        <translation>The file &quot;%1&quot; could not be read as %2: the picture is damaged or cut short.</translation>
    </message>
    <message>
        <source>рисунок BMP</source>
        <translation>a BMP picture</translation>
    </message>
    <message>
        <source>значок ICO</source>
        <translation>an ICO icon</translation>
    </message>
    <message>
        <source>Метафайлы (.emf, .wmf) программа показать не может: &quot;%1&quot;. Выберите рисунок .bmp или значок .ico.</source>
        <translation>The program cannot show metafiles (.emf, .wmf): &quot;%1&quot;. Choose a .bmp picture or an .ico icon.</translation>
    </message>
    <message>
        <source>Неизвестный тип рисунка: &quot;%1&quot;. Подходят рисунки .bmp и значки .ico.</source>
        <translation>Unknown picture type: &quot;%1&quot;. Choose a .bmp picture or an .ico icon.</translation>
    </message>
</context>
<context>
    <name>ui::RecordKeeper</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Обнаружен файл рекордов старой версии!
Сейчас будет произведено конвертирование в новый формат.</source>
        <translation>A records file from an old version was found!
It will now be converted to the new format.</translation>
    </message>
    <message>
        <source>Игра начинается с пустой таблицей рекордов.</source>
        <translation>The game starts with an empty records table.</translation>
    </message>
    <message>
        <source>Файл рекордов «%1» повреждён: %2.</source>
        <translation>The records file “%1” is damaged: %2.</translation>
    </message>
    <message>
        <source>Файл рекордов «%1» не удалось прочитать: %2.</source>
        <translation>The records file “%1” could not be read: %2.</translation>
    </message>
    <message>
        <source> Он сохранён под именем «%1».</source>
        <translation> It is saved as “%1”.</translation>
    </message>
    <message>
        <source> Он оставлен как есть, и новые рекорды не будут записаны поверх него, пока его не удастся прочитать.</source>
        <translation> It has been left as it is, and no new records will be written over it until it can be read.</translation>
    </message>
    <message>
        <source>Вы хотите обыграть игрока занимающего %1 место?</source>
        <translation>Do you want to beat the player in place %1?</translation>
    </message>
    <message>
        <source>Вам будет предложен тот же расклад.</source>
        <translation>You will play the same deal.</translation>
    </message>
    <message>
        <source>Если Вы потратите меньше ходов, то сотрете его из списка лучших,</source>
        <translation>If you need fewer moves, you will knock them off the leaderboard;</translation>
    </message>
    <message>
        <source>если больше, то, наоборот, Ваш результат не будет защитан...</source>
        <translation>if you need more, your result will not count...</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Эта партия не попадёт в таблицу рекордов: в её истории, взятой из сохранённой игры, есть невозможные числа ходов, время или цвета.</source>
        <translation>This game will not go into the records table: its history, taken from a saved game, holds impossible move counts, times or colours.</translation>
    </message>
</context>
<context>
    <name>ui::RecordsAccessible</name>
    <message>
        <source>Лучшие игроки</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Свободно</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Место %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
</context>
<context>
    <name>ui::RecordsWindow</name>
    <message>
        <source>Копировать код расклада</source>
        <translation>Copy deal code</translation>
    </message>
    <message>
        <source>Лидеры</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
</context>
<context>
    <name>ui::SavePanel</name>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Сохраненные игры</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Выбранное имя переходит в поле имени</source>
        <translation>The selected name is copied to the name field</translation>
    </message>
    <message>
        <source>Имя сохраняемой игры</source>
        <translation>Name for the saved game</translation>
    </message>
    <message>
        <source>Игра сохраняется под этим именем</source>
        <translation>The game is saved under this name</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохраняет игру под введенным именем</source>
        <translation>Saves the game under the name you typed</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрывает панель сохранения</source>
        <translation>Closes the save panel</translation>
    </message>
</context>
<context>
    <name>ui::SpokenNames</name>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>сиреневый</source>
        <translation>lilac</translation>
    </message>
    <message>
        <source>зеленый</source>
        <translation>green</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>темно-зеленый</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>бирюзовый</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>коричневый</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>персиковый</source>
        <translation>peach</translation>
    </message>
    <message>
        <source>круг</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>квадрат</source>
        <translation>square</translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>крест</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>star</translation>
    </message>
    <message>
        <source>кольцо</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>полосы</source>
        <translation>stripes</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Новая игра - щелкните левой кнопкой. Начать заново - щелкните правой кнопкой.</source>
        <translation>New game: left-click. Restart the deal: right-click.</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Открывает список сохраненных игр</source>
        <translation>Opens the list of saved games</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Сохраняет игру под именем, которое вы введете</source>
        <translation>Saves the game under a name you type</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Возвращает позицию до последнего хода</source>
        <translation>Takes back the last move</translation>
    </message>
    <message>
        <source>Повторить ход</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Снова делает отмененный ход</source>
        <translation>Replays the move just undone</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Выбор уровня сложности</source>
        <translation>Choose the difficulty level</translation>
    </message>
    <message>
        <source>Посмотреть игру</source>
        <translation>View a game</translation>
    </message>
    <message>
        <source>Просмотр рекордных и сохраненных игр ход за ходом</source>
        <translation>Replays record and saved games move by move</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Шрифт, цвета и картинки игры</source>
        <translation>The game’s font, colours and pictures</translation>
    </message>
    <message>
        <source>Лучшие игроки</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>The table of records</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>The rules of the game</translation>
    </message>
    <message>
        <source>О игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Сведения об игре и ее авторах</source>
        <translation>About the game and its authors</translation>
    </message>
    <message>
        <source>цвет %1</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <source>Ряд %1, столбец %2: %3, %4</source>
        <translation>Row %1, column %2: %3, %4</translation>
    </message>
    <message>
        <source>Ряд %1, столбец %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Ряд %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Сдвинуть ряд %1 вправо</source>
        <translation>Shift row %1 right</translation>
    </message>
    <message>
        <source>Сдвинуть ряд %1 влево</source>
        <translation>Shift row %1 left</translation>
    </message>
    <message>
        <source>Сдвинуть столбец %1 вниз</source>
        <translation>Shift column %1 down</translation>
    </message>
    <message>
        <source>Сдвинуть столбец %1 вверх</source>
        <translation>Shift column %1 up</translation>
    </message>
    <message>
        <source>Ряд сдвигается по кругу на три клетки вправо</source>
        <translation>The row shifts three cells to the right, wrapping around</translation>
    </message>
    <message>
        <source>Ряд сдвигается по кругу на три клетки влево</source>
        <translation>The row shifts three cells to the left, wrapping around</translation>
    </message>
    <message>
        <source>Столбец сдвигается по кругу на три клетки вниз</source>
        <translation>The column shifts three cells down, wrapping around</translation>
    </message>
    <message>
        <source>Столбец сдвигается по кругу на три клетки вверх</source>
        <translation>The column shifts three cells up, wrapping around</translation>
    </message>
    <message>
        <source>Повернуть блок по часовой стрелке</source>
        <translation>Turn the block clockwise</translation>
    </message>
    <message>
        <source>Повернуть блок против часовой стрелки</source>
        <translation>Turn the block anticlockwise</translation>
    </message>
    <message>
        <source>Блок 3 × 3 вокруг клетки поворачивается на четверть оборота</source>
        <translation>The 3 × 3 block around the cell rotates a quarter turn</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Поле собрано: каждый столбец из трех одноцветных троек</source>
        <translation>The board is solved: every column is made of three single-colour triples</translation>
    </message>
    <message>
        <source>Соберите каждый столбец из трех одноцветных троек по вертикали</source>
        <translation>Make every column out of three single-colour vertical triples</translation>
    </message>
    <message>
        <source>ряд %1 сдвинут вправо</source>
        <translation>row %1 shifted right</translation>
    </message>
    <message>
        <source>ряд %1 сдвинут влево</source>
        <translation>row %1 shifted left</translation>
    </message>
    <message>
        <source>столбец %1 сдвинут вниз</source>
        <translation>column %1 shifted down</translation>
    </message>
    <message>
        <source>столбец %1 сдвинут вверх</source>
        <translation>column %1 shifted up</translation>
    </message>
    <message>
        <source>блок вокруг ряда %1, столбца %2 повернут по часовой стрелке</source>
        <translation>block around row %1, column %2 turned clockwise</translation>
    </message>
    <message>
        <source>блок вокруг ряда %1, столбца %2 повернут против часовой стрелки</source>
        <translation>block around row %1, column %2 turned counter-clockwise</translation>
    </message>
    <message>
        <source>Ход %1: %2.</source>
        <translation>Move %1: %2.</translation>
    </message>
    <message>
        <source>Поле собрано.</source>
        <translation>Board solved.</translation>
    </message>
    <message>
        <source>Ход отменен. Ходов: %1</source>
        <translation>Move undone. Moves: %1</translation>
    </message>
    <message>
        <source>Ход повторен. Ходов: %1</source>
        <translation>Move redone. Moves: %1</translation>
    </message>
    <message>
        <source>Отменять нечего</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Повторять нечего</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Ctrl+→</source>
        <translation>Ctrl+→</translation>
    </message>
    <message>
        <source>Ctrl+←</source>
        <translation>Ctrl+←</translation>
    </message>
    <message>
        <source>Ctrl+↓</source>
        <translation>Ctrl+↓</translation>
    </message>
    <message>
        <source>Ctrl+↑</source>
        <translation>Ctrl+↑</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift+Enter</source>
        <translation>Shift+Enter</translation>
    </message>
    <message>
        <source>Левой кнопкой</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>Правой кнопкой</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>сдвиньте ряд %1 вправо</source>
        <translation>shift row %1 right</translation>
    </message>
    <message>
        <source>сдвиньте ряд %1 влево</source>
        <translation>shift row %1 left</translation>
    </message>
    <message>
        <source>сдвиньте столбец %1 вниз</source>
        <translation>shift column %1 down</translation>
    </message>
    <message>
        <source>сдвиньте столбец %1 вверх</source>
        <translation>shift column %1 up</translation>
    </message>
    <message>
        <source>поверните блок вокруг ряда %1, столбца %2 по часовой стрелке</source>
        <translation>turn the block around row %1, column %2 clockwise</translation>
    </message>
    <message>
        <source>поверните блок вокруг ряда %1, столбца %2 против часовой стрелки</source>
        <translation>turn the block around row %1, column %2 counter-clockwise</translation>
    </message>
    <message>
        <source>Подсказка: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>Подсказка: %1. %2</source>
        <translation>Hint: %1. %2</translation>
    </message>
    <message>
        <source>Игра сохранена: %1</source>
        <translation>Game saved: %1</translation>
    </message>
    <message>
        <source>Загружена игра %1. Ходов: %2</source>
        <translation>Loaded game %1. Moves: %2</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Побед с
подсказкой</source>
        <translation>Won with
a hint</translation>
    </message>
    <message>
        <source>Лучший
результат</source>
        <translation>Best
result</translation>
    </message>
    <message>
        <source>Медиана
ходов</source>
        <translation>Median
moves</translation>
    </message>
    <message>
        <source>Лучшее
время</source>
        <translation>Best
time</translation>
    </message>
    <message>
        <source>Серия
дней</source>
        <translation>Current
run</translation>
    </message>
    <message>
        <source>Лучшая
серия</source>
        <translation>Longest
run</translation>
    </message>
    <message>
        <source>Число цветов в раскладе или расклад дня</source>
        <translation>The number of colours in the deal, or the daily deal</translation>
    </message>
    <message>
        <source>Партии, в которых сделан хотя бы один ход</source>
        <translation>Games with at least one move made</translation>
    </message>
    <message>
        <source>Выигранные партии, с подсказкой и без</source>
        <translation>Games won, with or without a hint</translation>
    </message>
    <message>
        <source>Партии, выигранные после подсказки</source>
        <translation>Games won after a hint</translation>
    </message>
    <message>
        <source>Наименьшее число ходов в победе без подсказки</source>
        <translation>The fewest moves in a win without a hint</translation>
    </message>
    <message>
        <source>Середина ряда чисел ходов побед без подсказки</source>
        <translation>The median number of moves in wins without a hint</translation>
    </message>
    <message>
        <source>Самая быстрая победа без подсказки</source>
        <translation>The fastest win without a hint</translation>
    </message>
    <message>
        <source>Дней подряд с выигранным раскладом дня, до сегодня</source>
        <translation>Consecutive days up to today with the daily deal won</translation>
    </message>
    <message>
        <source>Самая длинная серия дней подряд</source>
        <translation>The longest run of consecutive days</translation>
    </message>
    <message>
        <source>Пока нет ни одной сыгранной партии.

Сделайте хотя бы один ход в любой игре — и здесь появятся ваши успехи: сколько партий сыграно и выиграно, лучшие результаты и серии побед в раскладах дня.</source>
        <translation>No games played yet.

Make at least one move in any game, and your progress will appear here: games played and won, best results and winning runs of daily deals.</translation>
    </message>
    <message>
        <source>Расклад дня</source>
        <translation>Daily deal</translation>
    </message>
    <message numerus="yes">
        <source>%n цветов</source>
        <comment>the row of a level in the statistics</comment>
        <translation>
            <numerusform>%n colour</numerusform>
            <numerusform>%n colours</numerusform>
        </translation>
    </message>
    <message>
        <source>Ходов до победы без подсказки: %1</source>
        <translation>Moves to win without a hint: %1</translation>
    </message>
</context>
<context>
    <name>ui::WindowView</name>
    <message>
        <source>Новая игра - щелкните левой кнопкой.
Начать заново - щелкните правой кнопкой.</source>
        <translation>New game: left-click.
Restart the deal: right-click.</translation>
    </message>
    <message>
        <source>Загрузка игры</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Повторить ход</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Посмотреть игру</source>
        <translation>View a game</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Лучшие игроки</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>О игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Звезда</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Украшение рамки рекорда</source>
        <translation>Record frame decoration</translation>
    </message>
    <message>
        <source>Рекорд</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Рекорд: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Число ходов рекорда</source>
        <translation>Moves in the record</translation>
    </message>
    <message>
        <source>Ходы: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Число ходов в этой игре</source>
        <translation>Moves made in this game</translation>
    </message>
    <message>
        <source>Время %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Время этой игры</source>
        <translation>Time spent on this game</translation>
    </message>
    <message>
        <source>Клетка под указателем</source>
        <translation>The cell under the pointer</translation>
    </message>
</context>
</TS>
