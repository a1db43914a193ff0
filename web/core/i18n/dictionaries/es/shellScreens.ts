/** Grupos del diccionario predeterminado para los guardias y las pantallas provisionales. */
export const SHELL_SCREENS_ES = {
  signedIn: {
    title: 'Has iniciado sesión',
    greeting: 'Sesión iniciada como {{name}}',
    note: 'El lanzador de aplicaciones aún no está disponible en esta versión.',
    displaySettings: 'Configuración de pantalla',
    signOut: 'Cerrar sesión',
  },
};
