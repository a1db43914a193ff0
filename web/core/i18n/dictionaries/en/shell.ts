import { ASSISTANT_EN } from './shellAssistant';

export const SHELL_EN = {
  assistant: ASSISTANT_EN,
  nav: {
    main: 'Main',
    open: 'Open navigation',
    close: 'Close navigation',
    backToWorkspace: 'Back to workspace',
    groups: {
      operations: 'Operations',
      sales: 'Sales',
      insights: 'Insights',
    },
    items: {
      dashboard: 'Dashboard',
      inventory: 'Inventory',
      transit: 'Transit',
      invoices: 'Invoices',
      customers: 'Customers',
      representatives: 'Representatives',
      returns: 'Returns',
      waivers: 'Waivers',
      statistics: 'Statistics',
      accounting: 'Accounting',
      audit: 'Audit',
    },
  },
  store: {
    currentLocation: 'Current location',
    currentStore: 'Current store',
    selectLocation: 'Select location',
    selectStore: 'Select store',
    primary: 'Primary',
    mainLocation: 'Main location',
    location: 'Location',
  },
  notifications: {
    title: 'Notifications',
    empty: "You're all caught up. New notifications will show here.",
  },
  theme: {
    useLight: 'Use light theme',
    useDark: 'Use dark theme',
  },
  language: {
    switchToSpanish: 'Cambiar a español',
    switchToEnglish: 'Switch to English',
  },
  roles: {
    owner: 'Owner',
    admin: 'Admin',
    accountant: 'Accountant',
    staff: 'Staff',
    read_only: 'Read only',
  },
  userMenu: {
    backToWorkspace: 'Back to workspace',
    displaySettings: 'Display settings',
    signOut: 'Sign out',
    signingOut: 'Signing out…',
    demo: 'Demo mode — sign in through the QMH portal.',
  },
  locationsGate: {
    errorTitle: 'Your locations couldn’t be loaded',
    errorText: 'Inventory needs them to show and save each store’s data. Check your connection and try again.',
    retry: 'Try again',
    loading: 'Loading your locations…',
  },
  enhance: {
    action: 'Enhance with AI',
    uploading: 'Uploading…',
    enhancing: 'Enhancing…',
    preview: 'Enhanced preview',
    discard: 'Discard',
    accept: 'Accept',
    errors: {
      unprocessable: "We couldn't process this image. Try a different photo.",
      unavailable: 'Enhancement is temporarily unavailable. Please try again.',
      forbidden: "We couldn't access that image.",
      generic: 'Enhancement failed. Please try again.',
    },
  },
};
