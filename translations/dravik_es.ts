<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>Erasing Files ...</source>
        <translation>Borrando archivos ...</translation>
    </message>
    <message>
        <source>======= ANALYZING FILES TO BE ERASED =======</source>
        <translation>===== ANALIZANDO LOS ARCHIVOS A BORRAR =====</translation>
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
        <translation>Proporción de los bytes a borrar que ya se han borrado</translation>
    </message>
    <message>
        <source>0% Complete</source>
        <translation>0&#xa0;% completado</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The progress bar&apos;s value as a screen reader says it: a percentage.</extracomment>
        <translation>%1&#xa0;%</translation>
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
        <translation>Buscar &amp;actualizaciones en línea ...</translation>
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
</TS>
