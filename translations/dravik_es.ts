<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Sus datos se sobrescribieron al final, a través de %1.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>Es otro sistema de archivos montado: no se borró nada en él, y las carpetas que lo contienen se quedan.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Cambió después de listarse (se movió o se reemplazó por un enlace) y no se entró en él.</translation>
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
        <translation>volcar el relleno al disco</translation>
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
        <translation>No se alcanzan %1 reservados para root; ejecute como root para alcanzarlos.</translation>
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
        <translation>No alcanzado: no se pudo reescribir el diario (%1: %2); pueden quedar en él copias antiguas de nombres.</translation>
    </message>
    <message>
        <source>Not reached: cells the device set aside; run as root to have the free space discarded.</source>
        <translation>No alcanzado: las celdas que el dispositivo apartó; ejecute como root para que se descarte el espacio libre.</translation>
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
        <translation>No alcanzados: %1 reservados para root.</translation>
    </message>
    <message>
        <source>Not reached: %1 ext4 keeps for its metadata.</source>
        <translation>No alcanzados: %1 que ext4 reserva para sus metadatos.</translation>
    </message>
    <message>
        <source>ext4&apos;s metadata margin could not be put back (see the log); it is back at the next mount.</source>
        <translation>No se pudo restablecer el margen de metadatos de ext4 (vea el registro); vuelve en el próximo montaje.</translation>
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
        <translation>está en %1, un sistema de archivos de ajustes e información del kernel, no de datos en un disco; ahí no se borra nada</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>es un punto de montaje; se deja como está</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>se rechaza borrar &quot;.&quot; o &quot;..&quot;</translation>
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
        <translation>Cambió desde que se eligió (se movió o se reemplazó): sin tocar.</translation>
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
    <message>
        <source>%1 before anything in this folder was erased; it is as it was.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;).</extracomment>
        <translation>%1 antes de borrar nada en esta carpeta; está como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>%1 before everything in this folder was erased: %2 of its files was erased; the others are still there.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;); %2: the files erased.</extracomment>
        <translation>
            <numerusform>%1 antes de borrar todo en esta carpeta: se borró %2 de sus archivos; los demás siguen ahí.</numerusform>
            <numerusform>%1 antes de borrar todo en esta carpeta: se borraron %2 de sus archivos; los demás siguen ahí.</numerusform>
        </translation>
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
</TS>
