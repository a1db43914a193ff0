/** Groups `workspaceSelection` and `roles` of the default dictionary: the workspace gate and picker. */
export const WORKSPACE_SELECTION_EN = {
  workspaceSelection: {
    title: 'Select a workspace',
    description: 'You belong to more than one workspace. Choose the one you want to work in to continue.',
    listLabel: 'Available workspaces',
    loadErrorTitle: 'We couldn’t load your workspaces',
    loadErrorBody: 'Something went wrong while loading your account. Please try again, or sign out and back in.',
    retry: 'Try again',
    signOut: 'Sign out',
    emptyTitle: 'Welcome to Quillmarsh',
    emptyBody: 'You don’t have a workspace yet. Create one to set up your inventory, customers and store.',
    emptyCreate: 'Create a workspace',
  },
  roles: {
    owner: 'Owner',
    admin: 'Admin',
    accountant: 'Accountant',
    staff: 'Staff',
    read_only: 'Read only',
  },
};
