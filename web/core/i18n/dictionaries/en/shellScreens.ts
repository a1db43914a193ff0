/** Groups of the default dictionary for the route guards. */
export const SHELL_SCREENS_EN = {
  routes: {
    loading: 'Loading…',
  },
};
