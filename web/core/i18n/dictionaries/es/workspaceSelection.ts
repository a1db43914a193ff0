/** Grupos `workspaceSelection` y `roles` del diccionario predeterminado. */
export const WORKSPACE_SELECTION_ES = {
  workspaceSelection: {
    title: 'Elige un espacio de trabajo',
    description: 'Perteneces a más de un espacio de trabajo. Elige en cuál quieres trabajar para continuar.',
    listLabel: 'Espacios de trabajo disponibles',
    loadErrorTitle: 'No pudimos cargar tus espacios de trabajo',
    loadErrorBody: 'Algo salió mal al cargar tu cuenta. Inténtalo de nuevo, o cierra sesión y vuelve a entrar.',
    retry: 'Reintentar',
    signOut: 'Cerrar sesión',
    emptyTitle: 'Te damos la bienvenida a Quillmarsh',
    emptyBody: 'Aún no tienes un espacio de trabajo. Crea uno para organizar tu inventario, tus clientes y tu tienda.',
    emptyCreate: 'Crear un espacio de trabajo',
  },
  roles: {
    owner: 'Propietario',
    admin: 'Administrador',
    accountant: 'Contador',
    staff: 'Personal',
    read_only: 'Solo lectura',
  },
};
