/** Groups of the default dictionary for the guards and the screens that stand in for pages still to come. */
export const SHELL_SCREENS_EN = {
  signedIn: {
    title: 'You’re signed in',
    greeting: 'Signed in as {{name}}',
    note: 'The apps launcher is not available yet in this build.',
    displaySettings: 'Display settings',
    signOut: 'Sign out',
  },
};
