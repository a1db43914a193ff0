/** Groups of the default dictionary for the guards and the screens that stand in for pages still to come. */
export const SHELL_SCREENS_EN = {
  routes: {
    loading: 'Loading…',
  },
  notAvailable: {
    title: 'Not available yet',
    body: 'This page is not part of this build yet.',
    back: 'Back to dashboard',
  },
};
