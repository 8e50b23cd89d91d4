<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: option &apos;--report&apos; needs a file</source>
        <translation>%1: la opción «--report» necesita un archivo</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;</source>
        <translation>%1: opción no reconocida «%2»</translation>
    </message>
    <message>
        <source>%1: invalid option -- &apos;%2&apos;</source>
        <translation>%1: opción no válida -- «%2»</translation>
    </message>
    <message>
        <source>erase: --trash takes no paths: it erases everything in the trash</source>
        <translation>erase: --trash no admite rutas: borra todo lo que hay en la papelera</translation>
    </message>
    <message>
        <source>wipe-free: no path named: name a folder on the volume to wipe</source>
        <translation>wipe-free: no se ha indicado ninguna ruta: indique una carpeta del volumen que quiere limpiar</translation>
    </message>
    <message>
        <source>erase: no file or folder named</source>
        <translation>erase: no se ha indicado ningún archivo ni carpeta</translation>
    </message>
    <message>
        <source>wipe-free: one path only: the free space of one volume is wiped at a time</source>
        <translation>wipe-free: solo una ruta: se limpia el espacio libre de un único volumen cada vez</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>Usage: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
Erase files and folders without a window, with the window&apos;s steps and safety rules.

  -r, --recursive      erase folders and everything in them
  -y, --yes            erase without asking first (needed when not on a terminal)
  -v, --verbose        name each file and folder as it goes
      --no-verify      do not read each file back from the disk before deleting it
      --report FILE    write what became of every item to FILE, one JSON object a line
      --trash          erase everything in your trash (the home trash and each
                         volume&apos;s), with the records of where it came from;
                         the trash folders themselves are kept
  -h, --help           show this help and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Without --yes, on a terminal, it says what it will erase and asks first.

Exit status: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Uso: dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report ARCHIVO] RUTA...
  o:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report ARCHIVO]
Borra archivos y carpetas sin ventana, con los mismos pasos y normas de seguridad
que la ventana.

  -r, --recursive      borrar las carpetas con todo su contenido
  -y, --yes            borrar sin preguntar antes (necesario si no hay un terminal)
  -v, --verbose        nombrar cada archivo y cada carpeta a medida que se procesa
      --no-verify      no releer cada archivo del disco antes de eliminarlo
      --report ARCHIVO escribir en ARCHIVO qué ha sido de cada elemento, un objeto
                         JSON por línea
      --trash          borrar todo lo que hay en su papelera (la de la carpeta
                         personal y la de cada volumen), con los datos de su
                         procedencia; las carpetas de la papelera se conservan
  -h, --help           mostrar esta ayuda y salir

Cada archivo se sobrescribe una vez, se alarga, se escribe en el disco, se relee
sin pasar por la caché de páginas (un archivo que no se relee tal como se escribió
se conserva), se renombra con un nombre aleatorio y se elimina.  Los enlaces,
dispositivos, FIFO y sockets solo se eliminan como nombres.  Sin --yes, en un
terminal, la orden indica primero lo que va a borrar y pide confirmación.

Estado de salida: 0 si se borró todo, 1 si quedó algo, 2 si el uso es incorrecto,
130 si Ctrl+C lo interrumpió antes de tiempo.  Véase dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Overwrite the free space of the volume that holds PATH, so that files deleted
before cannot be got back from it.

  -y, --yes            wipe without asking first (needed when not on a terminal)
  -v, --verbose        say each stage of the fill as it goes
      --report FILE    write what the wipe reached to FILE as one JSON object
      --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                         metadata: that margin is lowered for the end of the fill
                         and put back after (also if Dravik is killed); while it is
                         lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit

The fill goes into files without a name, so a crash or Ctrl+C gives the space back
at once; while the volume is full, other programs&apos; writes to it can fail.  Without
--yes, on a terminal, it names the volume and its free space and asks first.

Exit status: 0 when the free space was wiped, 1 when some was not reached or the
wipe was refused, answered No or failed, 2 on wrong usage, 130 when Ctrl+C ended it
early.  See dravik(1).
</source>
        <extracomment>Option and command names stay as they are; FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Uso: dravik wipe-free [--yes] [--verbose] [--report ARCHIVO] RUTA
  o:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report ARCHIVO] RUTA
Sobrescribe el espacio libre del volumen que contiene RUTA, para que los archivos
eliminados antes ya no se puedan recuperar de él.

  -y, --yes            limpiar sin preguntar antes (necesario si no hay un terminal)
  -v, --verbose        indicar cada fase del relleno a medida que avanza
      --report ARCHIVO escribir en ARCHIVO lo que alcanzó la limpieza, como un
                         objeto JSON
      --reach-ext4-margin  (solo root) llenar también los bloques que ext4 reserva
                         para sus propios metadatos: ese margen se reduce para el
                         final del relleno y después se restablece (también si
                         Dravik termina a la fuerza); mientras está reducido,
                         pueden fallar las escrituras diferidas de otros programas
  -h, --help           mostrar esta ayuda y salir

El relleno va a archivos sin nombre, así que un fallo o Ctrl+C devuelve el espacio
de inmediato; mientras el volumen está lleno, pueden fallar las escrituras de otros
programas en él.  Sin --yes, en un terminal, la orden indica primero el volumen y
su espacio libre y pide confirmación.

Estado de salida: 0 si se limpió el espacio libre, 1 si no se alcanzó una parte o
la limpieza se rechazó, se respondió No o falló, 2 si el uso es incorrecto, 130 si
Ctrl+C la interrumpió antes de tiempo.  Véase dravik(1).
</translation>
    </message>
    <message>
        <source>Usage: dravik [FOLDER]
  or:  dravik --mark PATH...
  or:  dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report FILE] PATH...
  or:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report FILE]
  or:  dravik wipe-free [--yes] [--verbose] [--report FILE] PATH
  or:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report FILE] PATH
Destroy files and folder trees so that they cannot be got back.

With no arguments the window opens on the root folder; with a FOLDER (also written
folder=FOLDER) on that folder.  The words of FOLDER are joined by single blanks.

      --mark PATH...   open the window on the folder of the first PATH with the
                         files among the PATHs in that folder marked
  erase PATH...        erase files and folders without a window:
    -r, --recursive      erase folders and everything in them
    -y, --yes            erase without asking first (needed when not on a terminal)
    -v, --verbose        name each file and folder as it goes
        --no-verify      do not read each file back from the disk before deleting it
        --report FILE    write what became of every item to FILE, one JSON object a line
        --trash          erase everything in your trash (the home trash and each
                           volume&apos;s), with the records of where it came from;
                           the trash folders themselves are kept
  wipe-free PATH       overwrite the free space of the volume that holds PATH:
    -y, --yes            wipe without asking first (needed when not on a terminal)
    -v, --verbose        say each stage of the fill as it goes
        --report FILE    write what the wipe reached to FILE as one JSON object
        --reach-ext4-margin  (root only) also fill the blocks ext4 keeps for its own
                           metadata: that margin is lowered for the end of the fill
                           and put back after (also if Dravik is killed); while it is
                           lowered, other programs&apos; delayed writes can fail
  -h, --help           show this help and exit (after erase or wipe-free: its own help)
      --version        show the version and exit

Each file is overwritten once, lengthened, flushed to the disk, read back past the
page cache (a file that does not read back as written is kept), renamed to a random
name and deleted.  Links, devices, FIFOs and sockets are removed as names only.
Folder walks never follow a link to a folder nor enter another mounted file system.

</source>
        <extracomment>Option and command names stay as they are; FOLDER, FILE and PATH may be translated, keeping the layout.</extracomment>
        <translation>Uso: dravik [CARPETA]
  o:  dravik --mark RUTA...
  o:  dravik erase [--recursive] [--yes] [--verbose] [--no-verify] [--report ARCHIVO] RUTA...
  o:  dravik erase --trash [--yes] [--verbose] [--no-verify] [--report ARCHIVO]
  o:  dravik wipe-free [--yes] [--verbose] [--report ARCHIVO] RUTA
  o:  dravik wipe-free --reach-ext4-margin [--yes] [--verbose] [--report ARCHIVO] RUTA
Destruye archivos y árboles de carpetas de forma que no se puedan recuperar.

Sin argumentos, la ventana se abre en la carpeta raíz; con una CARPETA (que también
se puede escribir folder=CARPETA), en esa carpeta.  Las palabras de CARPETA se unen
con un solo espacio.

      --mark RUTA...   abrir la ventana en la carpeta de la primera RUTA y marcar en
                         ella los archivos que estén entre las RUTAs
  erase RUTA...        borrar archivos y carpetas sin ventana:
    -r, --recursive      borrar las carpetas con todo su contenido
    -y, --yes            borrar sin preguntar antes (necesario si no hay un
                           terminal)
    -v, --verbose        nombrar cada archivo y cada carpeta a medida que se procesa
        --no-verify      no releer cada archivo del disco antes de eliminarlo
        --report ARCHIVO escribir en ARCHIVO qué ha sido de cada elemento, un
                           objeto JSON por línea
        --trash          borrar todo lo que hay en su papelera (la de la carpeta
                           personal y la de cada volumen), con los datos de su
                           procedencia; las carpetas de la papelera se conservan
  wipe-free RUTA       sobrescribir el espacio libre del volumen que contiene RUTA:
    -y, --yes            limpiar sin preguntar antes (necesario si no hay un
                           terminal)
    -v, --verbose        indicar cada fase del relleno a medida que avanza
        --report ARCHIVO escribir en ARCHIVO lo que alcanzó la limpieza, como un
                           objeto JSON
        --reach-ext4-margin  (solo root) llenar también los bloques que ext4
                           reserva para sus propios metadatos: ese margen se reduce
                           para el final del relleno y después se restablece
                           (también si Dravik termina a la fuerza); mientras está
                           reducido, pueden fallar las escrituras diferidas de
                           otros programas
  -h, --help           mostrar esta ayuda y salir (tras erase o wipe-free: la ayuda
                         propia de la orden)
      --version        mostrar la versión y salir

Cada archivo se sobrescribe una vez, se alarga, se escribe en el disco, se relee
sin pasar por la caché de páginas (un archivo que no se relee tal como se escribió
se conserva), se renombra con un nombre aleatorio y se elimina.  Los enlaces,
dispositivos, FIFO y sockets solo se eliminan como nombres.  El recorrido de las
carpetas nunca sigue un enlace a una carpeta ni entra en otro sistema de archivos
montado.

</translation>
    </message>
    <message>
        <source>Exit status of erase: 0 when everything was erased, 1 when something was left,
2 on wrong usage, 130 when Ctrl+C ended it early.  A folder named &quot;erase&quot; or one starting with &quot;-&quot; opens as
./erase, or after &quot;--&quot;.  See dravik(1).
</source>
        <translation>Estado de salida de erase: 0 si se borró todo, 1 si quedó algo, 2 si el uso es
incorrecto, 130 si Ctrl+C lo interrumpió antes de tiempo.  Una carpeta llamada &quot;erase&quot;
o cuyo nombre empiece por &quot;-&quot; se abre como ./erase o después de &quot;--&quot;.  Véase dravik(1).
</translation>
    </message>
    <message>
        <source>Try &apos;dravik --help&apos; for more information.</source>
        <translation>Pruebe «dravik --help» para más información.</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s folder, %2: what an erase reaches on it.</extracomment>
        <translation>volumen %1: %2</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>%1 lies on %2, a file system of the kernel&apos;s settings and information, not of data on a disk.  Dravik does not erase anything there.  Nothing was deleted.</source>
        <translation>%1 está en %2, un sistema de archivos de configuración e información del núcleo, no de datos de un disco.  Dravik no borra nada ahí.  No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Nothing Deleted</source>
        <translation>Nada eliminado</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>¿Eliminar ahora todos los archivos seleccionados?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete all the files that are marked.  Be absolutely sure that only the file(s) you want to have PERMANENTLY deleted are marked.</source>
        <translation>Si responde «Sí», se eliminarán DEFINITIVAMENTE todos los archivos marcados.  Asegúrese bien de que solo estén marcados los archivos que desea eliminar DEFINITIVAMENTE.</translation>
    </message>
    <message>
        <source>Total Files to Erase: %1</source>
        <translation>Archivos por borrar: %1</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Bytes por borrar: %1</translation>
    </message>
    <message>
        <source>The following folder is empty, and no subfolders exist.  Would you like to remove it now?</source>
        <translation>La siguiente carpeta está vacía y no contiene subcarpetas.  ¿Desea eliminarla ahora?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY remove the folder.</source>
        <translation>Si responde «Sí», la carpeta se eliminará DEFINITIVAMENTE.</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete/remove the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>¡Si responde «Sí», se eliminarán DEFINITIVAMENTE la carpeta anterior, las carpetas que contiene Y TODOS los archivos que pueda haber en ellas!</translation>
    </message>
    <message>
        <source>Delete the following folder and all the subfolders beneath it?</source>
        <translation>¿Eliminar la siguiente carpeta y todas sus subcarpetas?</translation>
    </message>
    <message>
        <source>No files selected.  Delete the following folder and all the subfolders beneath it?</source>
        <translation>No hay archivos seleccionados.  ¿Eliminar la siguiente carpeta y todas sus subcarpetas?</translation>
    </message>
    <message>
        <source>No files selected.  Delete all the files shown in the following folder now?</source>
        <translation>No hay archivos seleccionados.  ¿Eliminar ahora todos los archivos mostrados de la siguiente carpeta?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY delete ALL the files!</source>
        <translation>¡Si responde «Sí», se eliminarán DEFINITIVAMENTE TODOS los archivos!</translation>
    </message>
</context>
<context>
    <name>DeletionEngine</name>
    <message>
        <source>Deletion process aborted: no files or folders were deleted.</source>
        <translation>Eliminación cancelada: no se ha eliminado ningún archivo ni carpeta.</translation>
    </message>
    <message>
        <source>Deletion Aborted</source>
        <translation>Eliminación cancelada</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the folder that was listed: it was moved, removed or replaced by a link.  Nothing was deleted.</source>
        <translation>La carpeta %1 ya no es la que se mostraba: se ha movido, eliminado o sustituido por un enlace.  No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Folder Changed</source>
        <translation>Carpeta cambiada</translation>
    </message>
    <message>
        <source>Not Everything Was Erased</source>
        <translation>No se ha borrado todo</translation>
    </message>
    <message>
        <source>These were chosen but not erased:</source>
        <translation>Estos elementos se eligieron, pero no se borraron:</translation>
    </message>
    <message numerus="yes">
        <source>Deletion process aborted: %n file(s) were deleted.</source>
        <translation>
            <numerusform>Eliminación cancelada: se ha eliminado %n archivo.</numerusform>
            <numerusform>Eliminación cancelada: se han eliminado %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Eraser</name>
    <message>
        <source>Unable to delete %1.  It may be in use by another program.  You may need to &quot;release&quot; it from the other program before continuing.  Try again?</source>
        <translation>No se puede eliminar %1.  Es posible que otro programa lo esté usando.  Puede que tenga que «liberarlo» en el otro programa antes de continuar.  ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Erasing Data in: %1</source>
        <translation>Borrando datos en: %1</translation>
    </message>
    <message>
        <source>Bytes Erased: %1</source>
        <translation>Bytes borrados: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% completado </translation>
    </message>
    <message>
        <source>Files Erased: %1</source>
        <translation>Archivos borrados: %1</translation>
    </message>
    <message>
        <source>Unable to Delete File</source>
        <translation>No se puede eliminar el archivo</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>ReadOnly</source>
        <extracomment>The attributes&apos; names in the file list&apos;s tag when it is sorted by date: &quot;[ReadOnly, Hidden]&quot;.</extracomment>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>solo lectura</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>special</source>
        <translation>especial</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderDeletion</name>
    <message>
        <source>The following folder appears to be a ROOT folder with subfolders.  Are you sure you want delete it?</source>
        <translation>La siguiente carpeta parece ser una carpeta RAÍZ con subcarpetas.  ¿Seguro que desea eliminarla?</translation>
    </message>
    <message>
        <source>Remember, answering &quot;Yes&quot; will PERMANENTLY delete/remove all the files in the above folder, the folders beneath it, AND any and ALL files that may be in those folders!</source>
        <translation>Recuerde: ¡si responde «Sí», se eliminarán DEFINITIVAMENTE todos los archivos de la carpeta anterior, las carpetas que contiene Y TODOS los archivos que pueda haber en ellas!</translation>
    </message>
    <message>
        <source>Analyzing Data ...</source>
        <translation>Analizando datos ...</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Borrando archivos ...</translation>
    </message>
    <message>
        <source>Total Bytes to Erase: %1</source>
        <translation>Bytes por borrar: %1</translation>
    </message>
    <message>
        <source>The run was cancelled</source>
        <extracomment>Begins the reason a folder was left: &quot;The run was cancelled before anything in this folder was erased; it is as it was.&quot;</extracomment>
        <translation>Se canceló la operación</translation>
    </message>
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation>
            <numerusform>Archivos por borrar: %1 en %n carpeta</numerusform>
            <numerusform>Archivos por borrar: %1 en %n carpetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dravik is already running, launch another instance of it now?</source>
        <translation>Dravik ya se está ejecutando.  ¿Iniciar ahora otra instancia?</translation>
    </message>
    <message>
        <source>ALREADY RUNNING</source>
        <translation>YA EN EJECUCIÓN</translation>
    </message>
</context>
<context>
    <name>MarkPlan</name>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>None of these could be found, so nothing is marked:</source>
        <translation>No se ha encontrado ninguno de estos elementos, así que no se ha marcado nada:</translation>
    </message>
    <message>
        <source>The folder %1 was opened to be erased whole; nothing else is marked with it.  These were left out; erase them separately:</source>
        <translation>La carpeta %1 se ha abierto para borrarla entera; no se marca nada más con ella.  Estos elementos se han omitido; bórrelos por separado:</translation>
    </message>
    <message>
        <source>A folder is not marked with files: it is erased whole, opened on its own (Delete with nothing marked).  These folders were left out:</source>
        <extracomment>&quot;Delete&quot; is the File menu&apos;s command.</extracomment>
        <translation>Una carpeta no se marca junto con archivos: se borra entera, abierta por sí sola (Eliminar sin nada marcado).  Se han omitido estas carpetas:</translation>
    </message>
    <message>
        <source>Only files in %1 can be marked at a time.  These were left out; erase them separately:</source>
        <translation>Solo se pueden marcar a la vez archivos de %1.  Estos elementos se han omitido; bórrelos por separado:</translation>
    </message>
    <message>
        <source>These could not be found:</source>
        <translation>No se han encontrado estos elementos:</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% completado </translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>not a file name</source>
        <translation>no es un nombre de archivo</translation>
    </message>
    <message>
        <source>it would lie inside a folder being erased</source>
        <translation>quedaría dentro de una carpeta que se está borrando</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a file of this user&apos;s own with a single name</source>
        <translation>no es un archivo propio de este usuario con un solo nombre</translation>
    </message>
    <message>
        <source>it is one of the files being erased</source>
        <translation>es uno de los archivos que se están borrando</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was erased
</source>
        <translation>dravik: no se puede escribir el informe %1 (%2); no se ha borrado nada
</translation>
    </message>
    <message>
        <source>dravik: the report %1 cannot be written (%2); nothing was written
</source>
        <translation>dravik: no se puede escribir el informe %1 (%2); no se ha escrito nada
</translation>
    </message>
    <message>
        <source>dravik: the report %1 could not be written: %2
</source>
        <translation>dravik: no se ha podido escribir el informe %1: %2
</translation>
    </message>
</context>
<context>
    <name>ScriptErase</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 carpeta</numerusform>
            <numerusform>%1 carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: interrupted again: stopping the files begun at their next block
</source>
        <translation>dravik: interrumpido de nuevo: los archivos empezados se detienen en su siguiente bloque
</translation>
    </message>
    <message>
        <source>The trash is empty.
</source>
        <translation>La papelera está vacía.
</translation>
    </message>
    <message>
        <source>dravik: not erasing without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: no se borra nada sin --yes: la entrada estándar no es un terminal, así que nadie puede responder a la pregunta
</translation>
    </message>
    <message>
        <source>Nothing was erased.
</source>
        <translation>No se ha borrado nada.
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2) and remove %3:
</source>
        <translation>dravik: a punto de borrar %1 (%2) y eliminar %3:
</translation>
    </message>
    <message>
        <source>dravik: about to erase %1 (%2):
</source>
        <translation>dravik: a punto de borrar %1 (%2):
</translation>
    </message>
    <message>
        <source>%1 (with everything in it)</source>
        <translation>%1 (con todo su contenido)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>They cannot be got back.  Erase them? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>No se podrá deshacer.  ¿Borrar? [y/N] </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <extracomment>Begins the reason a folder was left: &quot;Interrupted before anything in this folder was erased; it is as it was.&quot;</extracomment>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>removed folder %1
</source>
        <translation>carpeta eliminada: %1
</translation>
    </message>
    <message>
        <source>removed %1 (a link or special file: removed as a name, not opened)
</source>
        <translation>eliminado: %1 (un enlace o archivo especial: eliminado como nombre, sin abrirlo)
</translation>
    </message>
    <message>
        <source>erased %1
</source>
        <translation>borrado: %1
</translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s) partly erased</source>
        <translation>
            <numerusform>%1 carpeta borrada en parte</numerusform>
            <numerusform>%1 carpetas borradas en parte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 path(s) named that could not be erased</source>
        <translation>
            <numerusform>%1 ruta indicada que no se pudo borrar</numerusform>
            <numerusform>%1 rutas indicadas que no se pudieron borrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed since they were named</source>
        <translation>
            <numerusform>%1 archivo modificado desde que se indicó</numerusform>
            <numerusform>%1 archivos modificados desde que se indicaron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) changed by another program during the erase</source>
        <translation>
            <numerusform>%1 archivo modificado por otro programa durante el borrado</numerusform>
            <numerusform>%1 archivos modificados por otro programa durante el borrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s) gone before they were reached</source>
        <translation>
            <numerusform>%1 archivo desaparecido antes de llegar a él</numerusform>
            <numerusform>%1 archivos desaparecidos antes de llegar a ellos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) with other hard links</source>
        <translation>
            <numerusform>los datos de %1 archivo con otros enlaces duros</numerusform>
            <numerusform>los datos de %1 archivos con otros enlaces duros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the data of %1 file(s) kept by names that were not chosen</source>
        <translation>
            <numerusform>los datos de %1 archivo, conservados por nombres que no se eligieron</numerusform>
            <numerusform>los datos de %1 archivos, conservados por nombres que no se eligieron</numerusform>
        </translation>
    </message>
    <message>
        <source>everything not reached before the interruption</source>
        <translation>todo lo que no se alcanzó antes de la interrupción</translation>
    </message>
    <message numerus="yes">
        <source>dravik: interrupted: finishing %1 file(s) already begun (interrupt again to stop them at once)
</source>
        <translation>
            <numerusform>dravik: interrumpido: terminando %1 archivo ya empezado (interrumpa de nuevo para detenerlo de inmediato)
</numerusform>
            <numerusform>dravik: interrumpido: terminando %1 archivos ya empezados (interrumpa de nuevo para detenerlos de inmediato)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>erased %1 file(s) (%2)</source>
        <translation>
            <numerusform>%1 archivo borrado (%2)</numerusform>
            <numerusform>%1 archivos borrados (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, removed %2 folder(s)</source>
        <translation>
            <numerusform>%1, %2 carpeta eliminada</numerusform>
            <numerusform>%1, %2 carpetas eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>dravik: %1; left: %2
</source>
        <translation>dravik: %1; sin borrar: %2
</translation>
    </message>
</context>
<context>
    <name>ScriptWipeFree</name>
    <message>
        <source>journal: %1% of it rewritten</source>
        <translation>diario: %1&#xa0;% reescrito</translation>
    </message>
    <message>
        <source>handing the filled space back: the last flush</source>
        <translation>devolviendo el espacio llenado: la última escritura en el disco</translation>
    </message>
    <message>
        <source>asking the device to discard the free space: %1% of the volume gone through</source>
        <translation>pidiendo al dispositivo que descarte el espacio libre: %1&#xa0;% del volumen recorrido</translation>
    </message>
    <message>
        <source>dravik: about to wipe the free space of this volume:
</source>
        <translation>dravik: a punto de limpiar el espacio libre de este volumen:
</translation>
    </message>
    <message>
        <source>Wipe it? [y/N] </source>
        <extracomment>The answers read are y and yes, whatever the language: the [y/N] stays as it is.</extracomment>
        <translation>¿Limpiarlo? [y/N] </translation>
    </message>
    <message>
        <source>dravik: not wiping without --yes: standard input is not a terminal, so no one can answer the question
</source>
        <translation>dravik: no se limpia nada sin --yes: la entrada estándar no es un terminal, así que nadie puede responder a la pregunta
</translation>
    </message>
    <message>
        <source>Nothing was written.
</source>
        <translation>No se ha escrito nada.
</translation>
    </message>
    <message>
        <source>the question was answered No</source>
        <translation>se respondió No a la pregunta</translation>
    </message>
    <message>
        <source>dravik: interrupted: the fill was let go at once; %1 of %2 free had been overwritten
</source>
        <translation>dravik: interrumpido: el relleno se liberó de inmediato; se habían sobrescrito %1 de los %2 libres
</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The reason in the report of a wipe interrupted while it filled the free space.</extracomment>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped; the journal was not yet rewritten, so old copies of names may remain in it
</source>
        <translation>dravik: interrumpido: se limpió el espacio libre; el diario aún no se había reescrito, así que pueden quedar en él copias antiguas de nombres
</translation>
    </message>
    <message>
        <source>interrupted while the journal was rewritten</source>
        <translation>interrumpido mientras se reescribía el diario</translation>
    </message>
    <message>
        <source>dravik: interrupted: the free space was wiped and the journal rewritten; the device was not asked to discard all of the free space
</source>
        <translation>dravik: interrumpido: se limpió el espacio libre y se reescribió el diario; no se pidió al dispositivo que descartara todo el espacio libre
</translation>
    </message>
    <message>
        <source>interrupted while the free space was discarded</source>
        <translation>interrumpido mientras se descartaba el espacio libre</translation>
    </message>
    <message>
        <source>dravik: wipe-free: volume %1: %2; the fill was let go
</source>
        <translation>dravik: wipe-free: volumen %1: %2; se liberó el relleno
</translation>
    </message>
    <message numerus="yes">
        <source>filled %1, then %2 one-block files; flushed and let go
</source>
        <translation>
            <numerusform>se llenaron %1 y después %2 archivo de un bloque; se escribió en el disco y se liberó
</numerusform>
            <numerusform>se llenaron %1 y después %2 archivos de un bloque; se escribieron en el disco y se liberaron
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>journal: %1 changes committed
</source>
        <translation>
            <numerusform>diario: %1 cambio confirmado
</numerusform>
            <numerusform>diario: %1 cambios confirmados
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpecialFiles</name>
    <message>
        <source>Some files marked to delete have attributes set that indicate they are &quot;special&quot; files.  Files with attributes such as &quot;ReadOnly&quot;, &quot;Hidden&quot;, and &quot;System&quot; are generally not meant to be deleted.  Sometimes these files can be essential to your operating system or other programs and deleting them can have harmful consequences.  On the other hand, certain programs (or viruses) may have flagged these files improperly.  The main point in this message is to give you the opportunity to be absolutely sure you have only marked files that you intend to delete since getting them back after deletion will not be possible!</source>
        <extracomment>&quot;ReadOnly&quot;, &quot;Hidden&quot; and &quot;System&quot; are the words the file list shows for these attributes.</extracomment>
        <translation>Algunos archivos marcados para eliminar tienen atributos que indican que son archivos «especiales».  Los archivos con atributos como «Solo lectura», «Oculto» y «Sistema» no suelen estar pensados para eliminarse.  A veces estos archivos pueden ser esenciales para el sistema operativo u otros programas, y eliminarlos puede tener consecuencias graves.  Por otra parte, algunos programas (o virus) pueden haber marcado estos archivos indebidamente.  El propósito principal de este mensaje es darle la oportunidad de asegurarse por completo de que solo ha marcado archivos que quiere eliminar, ¡ya que después de eliminarlos no será posible recuperarlos!</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to delete all selected files now?</source>
        <translation>¿Seguro que desea eliminar ahora todos los archivos seleccionados?</translation>
    </message>
    <message>
        <source>SPECIAL FILES HAVE BEEN MARKED</source>
        <translation>SE HAN MARCADO ARCHIVOS ESPECIALES</translation>
    </message>
</context>
<context>
    <name>WhatGoes</name>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 carpeta</numerusform>
            <numerusform>%1 carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1, %2, in %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <source>the folder %1 with %2 and %3</source>
        <translation>la carpeta %1 con %2 y %3</translation>
    </message>
</context>
<context>
    <name>WindowWipes</name>
    <message>
        <source>Wipe Free Space</source>
        <translation>Limpiar el espacio libre</translation>
    </message>
    <message>
        <source>The free space cannot be wiped: %1.</source>
        <translation>No se puede limpiar el espacio libre: %1.</translation>
    </message>
    <message>
        <source>Wipe the free space of this volume now?</source>
        <translation>¿Limpiar ahora el espacio libre de este volumen?</translation>
    </message>
    <message>
        <source>Wiping Free Space ...</source>
        <translation>Limpiando el espacio libre ...</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Volumen: %1</translation>
    </message>
    <message>
        <source>Free Space to Fill: %1</source>
        <translation>Espacio libre por llenar: %1</translation>
    </message>
    <message>
        <source>Filling the free space of: %1</source>
        <translation>Llenando el espacio libre de: %1</translation>
    </message>
    <message>
        <source>Bytes Written: %1</source>
        <translation>Bytes escritos: %1</translation>
    </message>
    <message>
        <source>Handing the filled space back on: %1</source>
        <translation>Devolviendo el espacio llenado en: %1</translation>
    </message>
    <message>
        <source>Rewriting the journal of: %1</source>
        <translation>Reescribiendo el diario de: %1</translation>
    </message>
    <message>
        <source>Journal Bytes Rewritten: %1</source>
        <translation>Bytes del diario reescritos: %1</translation>
    </message>
    <message>
        <source>Discarding the free space of: %1</source>
        <translation>Descartando el espacio libre de: %1</translation>
    </message>
    <message>
        <source>Volume Bytes Gone Through: %1</source>
        <translation>Bytes del volumen recorridos: %1</translation>
    </message>
    <message>
        <source>%1% Complete </source>
        <translation>%1&#xa0;% completado </translation>
    </message>
    <message>
        <source>Wipe cancelled: the fill was let go at once.  %1 of %2 free had been overwritten.</source>
        <translation>Limpieza cancelada: el relleno se liberó de inmediato.  Se habían sobrescrito %1 de los %2 libres.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped and the journal rewritten, but the device was not asked to discard all of the free space.</source>
        <translation>Limpieza cancelada: se limpió el espacio libre y se reescribió el diario, pero no se pidió al dispositivo que descartara todo el espacio libre.</translation>
    </message>
    <message>
        <source>Wipe cancelled: the free space was wiped, but the journal was not yet rewritten, so old copies of names may remain in it.</source>
        <translation>Limpieza cancelada: se limpió el espacio libre, pero el diario aún no se había reescrito, así que pueden quedar en él copias antiguas de nombres.</translation>
    </message>
    <message>
        <source>The free space could not be wiped (%1); the fill was let go.</source>
        <translation>No se pudo limpiar el espacio libre (%1); se liberó el relleno.</translation>
    </message>
    <message>
        <source>%1 of the free space of volume %2 are kept for the administrator and were not reached: files removed recently may be there.</source>
        <translation>%1 del espacio libre del volumen %2 están reservados para el administrador y no se alcanzaron: puede haber ahí archivos eliminados hace poco.</translation>
    </message>
    <message>
        <source>Wipe the free space again as administrator to reach them?  You will be asked for an administrator&apos;s password; once begun, that wipe cannot be cancelled from here.</source>
        <translation>¿Limpiar de nuevo el espacio libre como administrador para alcanzarlos?  Se le pedirá la contraseña de un administrador; una vez iniciada, esa limpieza no se podrá cancelar desde aquí.</translation>
    </message>
    <message>
        <source>Wiping as administrator the free space of: %1</source>
        <translation>Limpiando como administrador el espacio libre de: %1</translation>
    </message>
    <message>
        <source>Your own wipe of volume %1 stands; sudo dravik wipe-free %2 in a terminal reaches the rest.</source>
        <translation>Su propia limpieza del volumen %1 sigue siendo válida; sudo dravik wipe-free %2 en un terminal alcanza el resto.</translation>
    </message>
    <message>
        <source>pkexec, which asks for an administrator&apos;s password, is not installed.</source>
        <translation>pkexec, que pide la contraseña de un administrador, no está instalado.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1.</source>
        <translation>no se pudo iniciar pkexec: %1.</translation>
    </message>
    <message>
        <source>the administrator&apos;s authorisation was refused or dismissed.</source>
        <translation>la autorización del administrador se denegó o se descartó.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation.</source>
        <translation>polkit no pudo pedir la autorización de un administrador.</translation>
    </message>
    <message>
        <source>polkit could not ask for an administrator&apos;s authorisation (%1).</source>
        <translation>polkit no pudo pedir la autorización de un administrador (%1).</translation>
    </message>
    <message>
        <source>The free space kept for the administrator was not wiped: %1</source>
        <translation>No se limpió el espacio libre reservado para el administrador: %1</translation>
    </message>
    <message>
        <source>As administrator:</source>
        <translation>Como administrador:</translation>
    </message>
    <message>
        <source>Erase the Trash</source>
        <translation>Borrar la papelera</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1, in %2</source>
        <extracomment>%1: the size of the items, %2: the trash folders they lie in (&quot;2 trash folders&quot;).</extracomment>
        <translation>
            <numerusform>%n elemento, %1, en %2</numerusform>
            <numerusform>%n elementos, %1, en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trash folder(s)</source>
        <translation>
            <numerusform>%n carpeta de papelera</numerusform>
            <numerusform>%n carpetas de papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase everything in the trash now?</source>
        <translation>¿Borrar ahora todo lo que hay en la papelera?</translation>
    </message>
    <message>
        <source>Answering &quot;Yes&quot; will PERMANENTLY erase every file and folder in the trash, and the records of where they came from.  They cannot be got back.</source>
        <translation>Si responde «Sí», se borrarán DEFINITIVAMENTE todos los archivos y carpetas de la papelera, junto con los datos de su procedencia.  No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Borrando archivos ...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); to erase from a terminal use: dravik erase [--recursive] PATH...
</source>
        <translation>dravik: la ventana necesita una pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY); para borrar desde un terminal use: dravik erase [--recursive] RUTA...
</translation>
    </message>
</context>
</TS>
