/** Grupos del diccionario predeterminado para los guardias y las pantallas provisionales. */
export const SHELL_SCREENS_ES = {
  admin: {
    loading: 'Cargando…',
    accessDenied: 'No tienes acceso a la administración del espacio de trabajo. Solo los propietarios y administradores pueden abrir esta área.',
  },
  signedIn: {
    title: 'Has iniciado sesión',
    greeting: 'Sesión iniciada como {{name}}',
    workspace: 'Espacio de trabajo: {{name}}',
    note: 'El lanzador de aplicaciones aún no está disponible en esta versión.',
    displaySettings: 'Configuración de pantalla',
    signOut: 'Cerrar sesión',
  },
  notAvailable: {
    title: 'Aún no disponible',
    body: 'Esta página todavía no forma parte de esta versión.',
    back: 'Volver al panel',
  },
};
