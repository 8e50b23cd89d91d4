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
Borra archivos y carpetas sin ventana, con los mismos pasos y reglas de seguridad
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
incorrecto, 130 si Ctrl+C lo interrumpió antes de tiempo.  Una carpeta llamada «erase»
o cuyo nombre empiece por «-» se abre como ./erase o después de «--».  Véase dravik(1).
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
        <translation>Nada seleccionado.  ¿Eliminar ya los archivos mostrados de la carpeta?</translation>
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
    <name>EraseRun</name>
    <message>
        <source>Its data could not be overwritten through its other name %1: this name was kept.</source>
        <translation>Sus datos no se pudieron sobrescribir a través de su otro nombre %1: este nombre se conservó.</translation>
    </message>
    <message>
        <source>Its data was overwritten through its other name %1.</source>
        <translation>Sus datos se sobrescribieron a través de su otro nombre %1.</translation>
    </message>
    <message>
        <source>Its data was overwritten after all, through %1.</source>
        <translation>Sus datos sí se sobrescribieron finalmente, a través de %1.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>Es otro sistema de archivos montado: no se borró nada en él, y las carpetas que lo contienen permanecen.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Cambió después de listarse (se movió o se sustituyó por un enlace) y no se entró en él.</translation>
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
    <name>FileEraser</name>
    <message>
        <source>The file is still there after it was deleted.</source>
        <translation>El archivo sigue ahí después de eliminarlo.</translation>
    </message>
    <message>
        <source>The data read back from the disk is not what was written.</source>
        <translation>Los datos releídos del disco no son los que se escribieron.</translation>
    </message>
    <message>
        <source>Written to by another program during the erase: its name was kept.</source>
        <translation>Otro programa escribió en él durante el borrado: se conservó su nombre.</translation>
    </message>
    <message>
        <source>Changed by another program during the erase (written to, cut, or grown): what it holds now may not all have been overwritten, so its name was kept.</source>
        <translation>Otro programa lo modificó durante el borrado (escribió en él, lo recortó o lo amplió): puede que no todo lo que contiene ahora se haya sobrescrito, así que se conservó su nombre.</translation>
    </message>
    <message>
        <source>It is a mount point: its data belongs to another file system and was not overwritten.</source>
        <translation>Es un punto de montaje: sus datos pertenecen a otro sistema de archivos y no se sobrescribieron.</translation>
    </message>
    <message>
        <source>Its data is shared with other names and was not overwritten.</source>
        <translation>Sus datos se comparten con otros nombres y no se sobrescribieron.</translation>
    </message>
    <message>
        <source>After it was overwritten, its name was given to another file, which was left as it is.</source>
        <translation>Después de sobrescribirlo, su nombre pasó a otro archivo, que se dejó como estaba.</translation>
    </message>
    <message>
        <source>Not overwritten: its data is shared with other names.</source>
        <translation>No sobrescrito: sus datos se comparten con otros nombres.</translation>
    </message>
    <message>
        <source>Stopped part way when the run was interrupted: the rest of it is as it was.</source>
        <translation>Detenido a medias al interrumpirse la operación: el resto está como estaba.</translation>
    </message>
    <message>
        <source>It kept growing while it was erased: another program is writing to it.</source>
        <translation>Siguió creciendo mientras se borraba: otro programa está escribiendo en él.</translation>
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
    <message numerus="yes">
        <source>Total Files to Erase: %1 in %n folder(s)</source>
        <translation>
            <numerusform>Archivos por borrar: %1 en %n carpeta</numerusform>
            <numerusform>Archivos por borrar: %1 en %n carpetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FreeSpaceFill</name>
    <message>
        <source>look at the volume</source>
        <translation>examinar el volumen</translation>
    </message>
    <message>
        <source>make an unnamed file</source>
        <translation>crear un archivo sin nombre</translation>
    </message>
    <message>
        <source>write the fill</source>
        <translation>escribir el relleno</translation>
    </message>
    <message>
        <source>flush the fill</source>
        <translation>escribir el relleno en el disco</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>The fill overwrites every block the file system has free.</source>
        <translation>El relleno sobrescribe cada bloque libre del sistema de archivos.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks; blocks still held by snapshots are not free and keep their old data.</source>
        <translation>El relleno sobrescribe los bloques libres; los bloques que aún retienen las instantáneas no están libres y conservan sus datos antiguos.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks the device shows; cells the device has set aside or remapped may keep old data.</source>
        <translation>El relleno sobrescribe los bloques libres que muestra el dispositivo; las celdas que el dispositivo ha apartado o reasignado pueden conservar datos antiguos.</translation>
    </message>
    <message>
        <source>it lives in memory only: nothing of it is on a disk to wipe</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/run/user/1000&apos;: &quot;.</extracomment>
        <translation>solo existe en memoria: nada de él está en un disco que limpiar</translation>
    </message>
    <message>
        <source>it is on another machine: its free space cannot be reached from here</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/mnt/share&apos;: &quot;.</extracomment>
        <translation>está en otra máquina: su espacio libre no se puede alcanzar desde aquí</translation>
    </message>
    <message>
        <source>it is stacked on another file system: wipe the free space of the one below</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/&apos;: &quot;.</extracomment>
        <translation>está apilado sobre otro sistema de archivos: limpie el espacio libre del de debajo</translation>
    </message>
    <message>
        <source>Nothing is known of how this file system writes: the fill may not reach every free block.</source>
        <translation>No se sabe cómo escribe este sistema de archivos: puede que el relleno no alcance todos los bloques libres.</translation>
    </message>
    <message>
        <source>--reach-ext4-margin is for root only: only root may lower ext4&apos;s metadata margin</source>
        <translation>--reach-ext4-margin es solo para root: solo root puede reducir el margen de metadatos de ext4</translation>
    </message>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s root folder; %2: why its free space is not wiped.</extracomment>
        <translation>volumen %1: %2</translation>
    </message>
    <message>
        <source>volume %1 is read-only: nothing can be written to it</source>
        <translation>el volumen %1 es de solo lectura: no se puede escribir nada en él</translation>
    </message>
    <message>
        <source>volume %1 has no free space: there is nothing to wipe</source>
        <translation>el volumen %1 no tiene espacio libre: no hay nada que limpiar</translation>
    </message>
    <message>
        <source>%1: %2: open a folder of this volume that you can write to, and wipe from there</source>
        <extracomment>%1: the folder; %2: the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1: %2: abra una carpeta de este volumen en la que pueda escribir y limpie desde ahí</translation>
    </message>
    <message>
        <source>%1: %2: name a folder you can write to on the same volume</source>
        <translation>%1: %2: indique una carpeta del mismo volumen en la que pueda escribir</translation>
    </message>
    <message>
        <source>volume %1 has no ext4 metadata margin to reach: --reach-ext4-margin is for ext4 volumes</source>
        <translation>el volumen %1 no tiene margen de metadatos de ext4 que alcanzar: --reach-ext4-margin es para volúmenes ext4</translation>
    </message>
    <message>
        <source>%1 at most</source>
        <extracomment>A journal&apos;s size where only a bound is known: &quot;128.0 MiB at most&quot;.</extracomment>
        <translation>%1 como máximo</translation>
    </message>
    <message>
        <source>volume %1 is being wiped already by another Dravik: one wipe at a time on a volume</source>
        <translation>otro Dravik ya está limpiando el volumen %1: una sola limpieza a la vez por volumen</translation>
    </message>
    <message>
        <source>Volume %1 (%2)</source>
        <extracomment>%1: the volume&apos;s root folder; %2: what an erase reaches there.</extracomment>
        <translation>Volumen %1 (%2)</translation>
    </message>
    <message>
        <source>%1 free; at about %2/s that takes about %3.</source>
        <extracomment>%1: the free space; %2: the pace (&quot;100.0 MiB&quot;); %3: the time (&quot;1:23&quot;).</extracomment>
        <translation>%1 libres; a unos %2/s, eso lleva unos %3.</translation>
    </message>
    <message>
        <source>Then its journal (%1) is rewritten, so that old copies of names in it are overwritten too.</source>
        <translation>Después se reescribe su diario (%1), para que también se sobrescriban las copias antiguas de nombres que contiene.</translation>
    </message>
    <message>
        <source>%1 kept for the administrator are not reached; a wipe as administrator is offered after.</source>
        <translation>No se alcanzan %1 reservados para el administrador; después se ofrece una limpieza como administrador.</translation>
    </message>
    <message>
        <source>%1 kept for root are not reached; run as root to reach them.</source>
        <translation>No se alcanzan %1 reservados para root; ejecútelo como root para alcanzarlos.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are reached: that margin is lowered for the end of the fill and put back after; meanwhile other programs&apos; delayed writes can fail.</source>
        <translation>Se alcanzan %1 que ext4 reserva para sus metadatos: ese margen se reduce para el final del relleno y se restablece después; mientras tanto, las escrituras diferidas de otros programas pueden fallar.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are not reached; dravik wipe-free --reach-ext4-margin reaches them.</source>
        <translation>No se alcanzan %1 que ext4 reserva para sus metadatos; dravik wipe-free --reach-ext4-margin los alcanza.</translation>
    </message>
    <message>
        <source>While it is full, other programs&apos; writes to this volume can fail.</source>
        <translation>Mientras esté lleno, las escrituras de otros programas en este volumen pueden fallar.</translation>
    </message>
    <message>
        <source>Wiped the free space of volume %1: %2 written in %3, the volume full for %4 s.</source>
        <extracomment>%1: the volume&apos;s root folder; %2: the bytes written; %3: the time taken (&quot;1:23&quot;); %4: the seconds the volume was full (&quot;0.4&quot;).</extracomment>
        <translation>Se limpió el espacio libre del volumen %1: %2 escritos en %3, con el volumen lleno durante %4 s.</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;); %5: the seconds the volume was full (&quot;0.4&quot;). Other clauses may follow, after &quot;; &quot;.</extracomment>
        <translation>Se limpiaron %1 de %2 libres en el volumen %3 en %4, con el volumen lleno durante %5 s</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;). Other clauses follow, after &quot;; &quot;.</extracomment>
        <translation>Se limpiaron %1 de %2 libres en el volumen %3 en %4</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; a wipe as administrator reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached.</extracomment>
        <translation>no se alcanzaron %1 accesibles solo como root: puede haber ahí archivos eliminados hace poco; una limpieza como administrador los alcanza</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>no se alcanzaron %1 accesibles solo como root: puede haber ahí archivos eliminados hace poco; %2 los alcanza</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>no se alcanzaron %1 que ext4 reserva para sus metadatos: puede haber ahí archivos eliminados hace poco; %2 los alcanza</translation>
    </message>
    <message>
        <source>the volume never said it was full: some free space may not have been reached</source>
        <extracomment>The last clause, after &quot;; &quot;.</extracomment>
        <translation>el volumen nunca indicó que estuviera lleno: puede que parte del espacio libre no se haya alcanzado</translation>
    </message>
    <message>
        <source>The journal (%1) was rewritten: its old copies of names are overwritten.</source>
        <translation>Se reescribió el diario (%1): sus copias antiguas de nombres están sobrescritas.</translation>
    </message>
    <message>
        <source>Not reached: the journal could not be rewritten (%1: %2); old copies of names may remain in it.</source>
        <extracomment>%1: the step that failed; %2: the system&apos;s reason.</extracomment>
        <translation>Sin alcanzar: no se pudo reescribir el diario (%1: %2); pueden quedar en él copias antiguas de nombres.</translation>
    </message>
    <message>
        <source>Not reached: cells the device set aside; run as root to have the free space discarded.</source>
        <translation>Sin alcanzar: las celdas que el dispositivo apartó; ejecútelo como root para que se descarte el espacio libre.</translation>
    </message>
    <message>
        <source>The device was not asked to discard the free space: %1.</source>
        <translation>No se pidió al dispositivo que descartara el espacio libre: %1.</translation>
    </message>
    <message>
        <source>The device was asked to discard %1 of free space; what it does with cells it set aside is its own.</source>
        <translation>Se pidió al dispositivo que descartara %1 de espacio libre; lo que haga con las celdas que apartó es cosa suya.</translation>
    </message>
    <message>
        <source>Not reached: %1 kept for root.</source>
        <translation>Sin alcanzar: %1 reservados para root.</translation>
    </message>
    <message>
        <source>Not reached: %1 ext4 keeps for its metadata.</source>
        <translation>Sin alcanzar: %1 que ext4 reserva para sus metadatos.</translation>
    </message>
    <message>
        <source>ext4&apos;s metadata margin could not be put back (see the log); it is back at the next mount.</source>
        <translation>No se pudo restablecer el margen de metadatos de ext4 (vea el registro); se restablecerá en el próximo montaje.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 entries that earlier wipes which ended early had left in %2.</source>
        <extracomment>%1: how many entries; %2: the folder.</extracomment>
        <translation>
            <numerusform>Se eliminó %1 entrada que una limpieza anterior terminada antes de tiempo había dejado en %2.</numerusform>
            <numerusform>Se eliminaron %1 entradas que limpiezas anteriores terminadas antes de tiempo habían dejado en %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalChurn</name>
    <message>
        <source>make its private folder</source>
        <translation>crear su carpeta privada</translation>
    </message>
    <message>
        <source>open its private folder</source>
        <translation>abrir su carpeta privada</translation>
    </message>
    <message>
        <source>remove its private folder</source>
        <translation>eliminar su carpeta privada</translation>
    </message>
    <message>
        <source>commit a change</source>
        <translation>confirmar un cambio</translation>
    </message>
    <message>
        <source>read the journal&apos;s figures</source>
        <translation>leer las cifras del diario</translation>
    </message>
    <message>
        <source>drive the journal</source>
        <translation>hacer avanzar el diario</translation>
    </message>
    <message>
        <source>remove a folder</source>
        <translation>eliminar una carpeta</translation>
    </message>
    <message>
        <source>make a folder</source>
        <translation>crear una carpeta</translation>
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
    <name>Numbers</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1%  %2 of %3</source>
        <extracomment>The progress line&apos;s start: the percentage done (right-justified in three places), two blanks, then the bytes written of all to write.</extracomment>
        <translation>%1&#xa0;%  %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 file(s)</source>
        <translation>
            <numerusform>%1 de %2 archivo</numerusform>
            <numerusform>%1 de %2 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <extracomment>The pace and the time left: &quot;85.3 MiB/s, 0:21 left&quot;.</extracomment>
        <translation>%1/s, quedan %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The pace alone: &quot;85.3 MiB/s&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Nothing was under the name any more when it was looked at before the question.</source>
        <translation>Ya no había nada con ese nombre cuando se examinó antes de la pregunta.</translation>
    </message>
    <message>
        <source>lies on %1, a file system of the kernel&apos;s settings and information, not of data on a disk; nothing there is erased</source>
        <extracomment>Why a path named is refused, after the path: %1 is the file system&apos;s name (proc, sysfs).</extracomment>
        <translation>está en %1, un sistema de archivos de configuración e información del núcleo, no de datos de un disco; ahí no se borra nada</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>es un punto de montaje; se deja como está</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>se rechaza borrar «.» o «..»</translation>
    </message>
    <message>
        <source>is a folder; erase it and everything in it with --recursive</source>
        <translation>es una carpeta; bórrela con todo su contenido con --recursive</translation>
    </message>
    <message>
        <source>is the root folder of a volume and is never erased; name what is in it instead</source>
        <translation>es la carpeta raíz de un volumen y nunca se borra; indique en su lugar lo que contiene</translation>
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
    <name>RunRecord</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An item&apos;s state and why it ended so: &quot;Data overwritten, name kept: Permission denied&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Data overwritten, name kept</source>
        <translation>Datos sobrescritos, nombre conservado</translation>
    </message>
    <message numerus="yes">
        <source>Partly overwritten (%1 of %2 byte(s)), name kept</source>
        <translation>
            <numerusform>Sobrescrito en parte (%1 de %2 byte), nombre conservado</numerusform>
            <numerusform>Sobrescrito en parte (%1 de %2 bytes), nombre conservado</numerusform>
        </translation>
    </message>
    <message>
        <source>Not touched</source>
        <translation>Sin tocar</translation>
    </message>
    <message>
        <source>Gone before it was reached</source>
        <translation>Desapareció antes de llegar a él</translation>
    </message>
    <message>
        <source>Name removed</source>
        <translation>Nombre eliminado</translation>
    </message>
    <message>
        <source>Partly erased</source>
        <translation>Borrado en parte</translation>
    </message>
    <message>
        <source>Changed by another program during the erase, name kept</source>
        <translation>Modificado por otro programa durante el borrado, nombre conservado</translation>
    </message>
    <message>
        <source>Its data is kept by another name that was not chosen.</source>
        <translation>Sus datos los conserva otro nombre que no se eligió.</translation>
    </message>
    <message>
        <source>Not erased: the run was cancelled before it was reached.</source>
        <translation>No borrado: la operación se canceló antes de llegar a él.</translation>
    </message>
    <message>
        <source>Changed since it was chosen (moved away or replaced): not touched.</source>
        <translation>Cambió desde que se eligió (se movió o se sustituyó): sin tocar.</translation>
    </message>
    <message>
        <source>Nothing was under the name any more when the run reached it.</source>
        <translation>Ya no había nada con ese nombre cuando la operación llegó a él.</translation>
    </message>
    <message>
        <source>The run was cancelled before anything in this folder was erased; it is as it was.</source>
        <translation>La operación se canceló antes de borrar nada en esta carpeta; está como estaba.</translation>
    </message>
    <message>
        <source>Interrupted before anything in this folder was erased; it is as it was.</source>
        <translation>Interrumpido antes de borrar nada en esta carpeta; está como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>La operación se canceló antes de borrar todo en esta carpeta: se borró %1 de sus archivos; los demás siguen ahí.</numerusform>
            <numerusform>La operación se canceló antes de borrar todo en esta carpeta: se borraron %1 de sus archivos; los demás siguen ahí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Interrumpido antes de borrar todo en esta carpeta: se borró %1 de sus archivos; los demás siguen ahí.</numerusform>
            <numerusform>Interrumpido antes de borrar todo en esta carpeta: se borraron %1 de sus archivos; los demás siguen ahí.</numerusform>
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
        <translation>No se podrán recuperar.  ¿Borrarlos? [y/N] </translation>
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
            <numerusform>se llenaron %1 y después %2 archivo de un bloque; todo se escribió en el disco y se liberó
</numerusform>
            <numerusform>se llenaron %1 y después %2 archivos de un bloque; todo se escribió en el disco y se liberó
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
    <name>VolumeVerdict</name>
    <message>
        <source>an unknown file system</source>
        <extracomment>Stands for the file system&apos;s name (&quot;ext4&quot;) at the start of a volume&apos;s line.</extracomment>
        <translation>un sistema de archivos desconocido</translation>
    </message>
    <message>
        <source>%1 on a spinning disk</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 en un disco de platos</translation>
    </message>
    <message>
        <source>%1 on an SSD or flash drive</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 en un SSD o una unidad flash</translation>
    </message>
    <message>
        <source>%1 (memory only): nothing here reaches a disk; the files live in memory, and in swap if the system uses it.</source>
        <translation>%1 (solo memoria): nada de aquí llega a un disco; los archivos están en la memoria, y en el espacio de intercambio si el sistema lo usa.</translation>
    </message>
    <message>
        <source>%1, in a folder synced to a cloud service: the service and the other synced devices keep copies the erase cannot reach.</source>
        <translation>%1, en una carpeta sincronizada con un servicio en la nube: el servicio y los demás dispositivos sincronizados guardan copias que el borrado no alcanza.</translation>
    </message>
    <message>
        <source>%1 (stacked on another file system): the erase reaches the upper layer only; files of a lower layer are not touched.</source>
        <translation>%1 (apilado sobre otro sistema de archivos): el borrado solo alcanza la capa superior; los archivos de una capa inferior no se tocan.</translation>
    </message>
    <message>
        <source>%1 (network or cloud): the server keeps the files and may keep copies or snapshots the erase cannot reach.</source>
        <translation>%1 (red o nube): el servidor guarda los archivos y puede guardar copias o instantáneas que el borrado no alcanza.</translation>
    </message>
    <message>
        <source>%1 (FUSE): a program behind it stores the files and may keep copies the erase cannot reach.</source>
        <translation>%1 (FUSE): un programa detrás de él guarda los archivos y puede guardar copias que el borrado no alcanza.</translation>
    </message>
    <message>
        <source>%1 (log-structured)</source>
        <translation>%1 (estructurado en registro)</translation>
    </message>
    <message>
        <source>%1 (copy-on-write)</source>
        <translation>%1 (copia en escritura)</translation>
    </message>
    <message>
        <source>%1: the overwrite goes to new blocks; the old ones stay on the disk until they are reused.</source>
        <translation>%1: la sobrescritura va a bloques nuevos; los antiguos quedan en el disco hasta que se reutilizan.</translation>
    </message>
    <message>
        <source>Full-disk encryption protects them.</source>
        <translation>El cifrado de disco completo los protege.</translation>
    </message>
    <message>
        <source>%1: files here share blocks with copies (reflinks): their overwrite goes to new blocks and the shared old ones stay.</source>
        <translation>%1: los archivos de aquí comparten bloques con copias (reflinks): su sobrescritura va a bloques nuevos y los antiguos compartidos se quedan.</translation>
    </message>
    <message>
        <source>%1: Dravik does not know how this file system stores data; the erase may not reach every copy.</source>
        <translation>%1: Dravik no sabe cómo guarda los datos este sistema de archivos; puede que el borrado no alcance todas las copias.</translation>
    </message>
    <message>
        <source>%1: flash keeps old cells the erase cannot reach; full-disk encryption protects them.</source>
        <translation>%1: la memoria flash guarda celdas antiguas que el borrado no alcanza; el cifrado de disco completo las protege.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; blocks, but old contents may stay in the journal for a while.</source>
        <translation>%1: el borrado sobrescribe los bloques de los archivos, pero los contenidos antiguos pueden quedar un tiempo en el diario.</translation>
    </message>
    <message>
        <source>%1 with data=journal</source>
        <translation>%1 con data=journal</translation>
    </message>
    <message>
        <source>%1 (copy-on-write switched off in this folder)</source>
        <translation>%1 (copia en escritura desactivada en esta carpeta)</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks.</source>
        <translation>%1: el borrado sobrescribe los propios bloques de los archivos.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares.</source>
        <translation>%1: el borrado sobrescribe los propios bloques de los archivos, salvo los que aún comparte una instantánea.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: el borrado sobrescribe los propios bloques de los archivos (no se pudo saber el tipo de disco; en memoria flash, las celdas antiguas pueden conservar los datos).</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1: el borrado sobrescribe los propios bloques de los archivos, salvo los que aún comparte una instantánea (no se pudo saber el tipo de disco; en memoria flash, las celdas antiguas pueden conservar los datos).</translation>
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
    <name>dravik::DriveSelector</name>
    <message>
        <source>Drive not ready</source>
        <translation>La unidad no está lista</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
</context>
<context>
    <name>dravik::HelpViewer</name>
    <message>
        <source>Dravik Help</source>
        <translation>Ayuda de Dravik</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Documento de ayuda</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be found.</source>
        <translation>No se ha encontrado el documento de ayuda «%1».</translation>
    </message>
</context>
<context>
    <name>dravik::LeftListWindow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>In folder</source>
        <translation>En la carpeta</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the list (or the selected lines) as text</source>
        <translation>Copiar la lista (o las líneas seleccionadas) como texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>dravik::QuickStart</name>
    <message>
        <source>Choose the file(s) or the entire folder you want to delete, then select &quot;Delete Selected Items&quot; from the &amp;File pull-down menu (or press the &quot;Delete&quot; key on your keyboard).  Dravik will kick into action and securely delete the file(s) you have selected.</source>
        <translation>Elija el archivo o los archivos, o la carpeta entera, que desee eliminar y seleccione «Eliminar los elementos seleccionados» en el menú &amp;Archivo (o pulse la tecla «Supr»). Dravik se pondrá en marcha y eliminará de forma segura los archivos seleccionados.</translation>
    </message>
    <message>
        <source>You may delete just one file, or mark and delete multiple files using the usual desktop conventions.  Pressing Shift and clicking the mouse or pressing Shift and one of the arrow keys extends the selection from the previously selected item to the current item. Pressing Ctrl and clicking the mouse selects or deselects individual items in the list.</source>
        <translation>Puede eliminar un solo archivo, o marcar y eliminar varios según las convenciones habituales del escritorio. Mayús+clic o Mayús+tecla de flecha amplía la selección desde el elemento seleccionado antes hasta el actual. Ctrl+clic selecciona o deselecciona elementos sueltos de la lista.</translation>
    </message>
    <message>
        <source>To quickly delete only one file, just double click on the file name.</source>
        <translation>Para eliminar rápidamente un solo archivo, basta con hacer doble clic en su nombre.</translation>
    </message>
    <message>
        <source>If you would like to, you can point to a specific folder when Dravik first starts: just include that folder as part of the command line with the parameter &quot;folder=&quot;.  (for example, &quot;dravik folder=/home/me/secret data&quot;).</source>
        <translation>Si lo desea, puede indicar una carpeta concreta para que Dravik la abra al iniciarse: basta con incluir esa carpeta en la línea de órdenes con el parámetro «folder=» (por ejemplo, «dravik folder=/home/yo/datos secretos»).</translation>
    </message>
    <message>
        <source>Whether you are deleting a single file, several files, or an entire folder, a confirmation screen will keep you from erasing and deleting files accidently.  Do NOT answer yes to the confirmation question unless you are ABSOLUTELY SURE you have selected only the folders and/or files you want to delete.  Obviously, due to the whole intent of Dravik, getting folders or files back after you have deleted them will not be possible!!!</source>
        <translation>Tanto si elimina un solo archivo como varios o una carpeta entera, una pantalla de confirmación evitará que borre y elimine archivos por accidente. NO responda que sí a la pregunta de confirmación a menos que esté ABSOLUTAMENTE SEGURO de haber seleccionado solo las carpetas y/o archivos que desea eliminar. Como ese es justamente el propósito de Dravik, ¡¡¡no será posible recuperar carpetas ni archivos después de eliminarlos!!!</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Do not &amp;show this &quot;Quick Start&quot; information automatically at startup..</source>
        <translation>No mo&amp;strar este «Inicio rápido» automáticamente al iniciar el programa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dravik::StatusForm</name>
    <message>
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Erasing Files ...</source>
        <translation>Borrando archivos ...</translation>
    </message>
    <message>
        <source>======= ANALYZING FILES TO BE ERASED =======</source>
        <translation>===== ANALIZANDO ARCHIVOS POR BORRAR =====</translation>
    </message>
    <message>
        <source>Total Bytes to Erase:</source>
        <translation>Bytes por borrar:</translation>
    </message>
    <message>
        <source>Total Files to Erase:</source>
        <translation>Archivos por borrar:</translation>
    </message>
    <message>
        <source>Erasing Data in:</source>
        <translation>Borrando datos en:</translation>
    </message>
    <message>
        <source>Files Erased: 0</source>
        <translation>Archivos borrados: 0</translation>
    </message>
    <message>
        <source>Erasing progress</source>
        <translation>Progreso del borrado</translation>
    </message>
    <message>
        <source>Share of the bytes to erase that have been erased</source>
        <translation>Parte ya borrada de los bytes por borrar</translation>
    </message>
    <message>
        <source>0% Complete</source>
        <translation>0&#xa0;% completado</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dravik::about</name>
    <message>
        <source>The version history could not be opened: the file %1 is missing.</source>
        <translation>No se ha podido abrir el historial de versiones: falta el archivo %1.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the file %1.</source>
        <translation>No se ha podido abrir el historial de versiones: no hay ningún programa configurado para abrir el archivo %1.</translation>
    </message>
    <message>
        <source>The version history could not be opened: no program is set to open the address %1.</source>
        <translation>No se ha podido abrir el historial de versiones: no hay ningún programa configurado para abrir la dirección %1.</translation>
    </message>
    <message>
        <source>About Dravik</source>
        <translation>Acerca de Dravik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © the Dravik developers.  All rights reserved.</source>
        <translation>Copyright © los desarrolladores de Dravik. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Dravik is a trademark of the Dravik developers.</source>
        <translation>Dravik es una marca de los desarrolladores de Dravik.</translation>
    </message>
    <message>
        <source>This program and its documentation are protected by copyright.  Copying them, in whole or in part, or passing them on to others without the written permission of the copyright holders is not allowed and may be prosecuted.</source>
        <translation>Este programa y su documentación están protegidos por derechos de autor. Copiarlos, total o parcialmente, o cederlos a terceros sin el permiso escrito de los titulares de los derechos no está permitido y puede ser perseguido judicialmente.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Check for &amp;Updates Online ...</source>
        <translation>Buscar act&amp;ualizaciones en línea ...</translation>
    </message>
    <message>
        <source>Version History Not Opened</source>
        <translation>Historial de versiones no abierto</translation>
    </message>
</context>
<context>
    <name>dravik::frmConfirmDelete</name>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Delete all selected files now?</source>
        <translation>¿Eliminar ahora todos los archivos seleccionados?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>dravik::frmMain</name>
    <message>
        <source>Drives:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The mounted volume whose folders are shown</source>
        <translation>El volumen montado cuyas carpetas se muestran</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>The open folder&apos;s path from the volume&apos;s root, then its subfolders; Enter opens the highlighted folder</source>
        <translation>La ruta de la carpeta abierta desde la raíz del volumen y después sus subcarpetas; Intro abre la carpeta resaltada</translation>
    </message>
    <message>
        <source>Sorted By: File Name</source>
        <translation>Ordenado por: nombre de archivo</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Archivos: 0</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Archivos de esta carpeta</translation>
    </message>
    <message>
        <source>Mark files, then press Delete to erase them, or Shift+Delete to erase all files shown</source>
        <translation>Marque archivos y pulse Supr para borrarlos, o Mayús+Supr para borrar todos los archivos mostrados</translation>
    </message>
    <message>
        <source>H = Hidden  |   R = Readonly   |   S = System</source>
        <extracomment>The letters are those of the file list&apos;s tags, which stay the same in every language.</extracomment>
        <translation>H = Oculto  |   R = Solo lectura   |   S = Sistema</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Items</source>
        <translation>&amp;Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Delete &amp;All Files Shown</source>
        <translation>Eliminar &amp;todos los archivos mostrados</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Sort By Date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message>
        <source>Wipe &amp;Free Space...</source>
        <translation>Limpiar el espacio &amp;libre...</translation>
    </message>
    <message>
        <source>Erase the &amp;Trash...</source>
        <translation>Borrar la &amp;papelera...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Show &amp;Quick Start Information</source>
        <translation>Mostrar el &amp;inicio rápido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Dravik</translation>
    </message>
    <message>
        <source>NOT MARKED</source>
        <translation>NO MARCADO</translation>
    </message>
    <message>
        <source>Files (%1)</source>
        <translation>Archivos (%1)</translation>
    </message>
    <message>
        <source>&amp;Sort by Date</source>
        <translation>Ordenar por &amp;fecha</translation>
    </message>
    <message>
        <source>Sorted By: Date</source>
        <translation>Ordenado por: fecha</translation>
    </message>
    <message>
        <source>&amp;Sort by File Name</source>
        <translation>Ordenar por &amp;nombre de archivo</translation>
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
