/** Grupos del diccionario predeterminado para los guardias de las rutas. */
export const SHELL_SCREENS_ES = {
  routes: {
    loading: 'Cargando…',
  },
};
