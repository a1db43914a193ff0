/** Groups of the default dictionary for the guards and the screens that stand in for pages still to come. */
export const SHELL_SCREENS_EN = {
  admin: {
    loading: 'Loading…',
    accessDenied: 'You don’t have access to workspace administration. Only owners and admins can open this area.',
  },
  routes: {
    loading: 'Loading…',
  },
  notAvailable: {
    title: 'Not available yet',
    body: 'This page is not part of this build yet.',
    back: 'Back to dashboard',
  },
};
