/** Grupos del diccionario predeterminado para los guardias y las pantallas provisionales. */
export const SHELL_SCREENS_ES = {
  routes: {
    loading: 'Cargando…',
  },
  notAvailable: {
    title: 'Aún no disponible',
    body: 'Esta página todavía no forma parte de esta versión.',
    back: 'Volver al panel',
  },
};
