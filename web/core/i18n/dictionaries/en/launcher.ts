/** Groups `launcher` and `accountMenu` of the default dictionary: the home screen of a signed-in user. */
export const LAUNCHER_EN = {
  launcher: {
    theme: {
      useLight: 'Use light mode',
      useDark: 'Use dark mode',
    },
    search: {
      placeholder: 'Search apps and capabilities',
      label: 'Search applications',
    },
    greeting: {
      morning: 'Good morning',
      afternoon: 'Good afternoon',
      evening: 'Good evening',
    },
    fallbackName: 'there',
    defaultWorkspace: 'Main workspace',
    tagline: 'Your applications, alerts and business activity in one place.',
    appCount_one: '{{count}} application',
    appCount_other: '{{count}} applications',
    attentionCount_one: '{{count}} needs attention',
    attentionCount_other: '{{count}} need attention',
    resume: {
      eyebrow: 'Continue where you left off',
      action: 'Resume',
      emptyTitle: 'Your next step starts here',
      emptyBody: 'Open an application and you can resume it from here.',
    },
    catalog: {
      title: 'Your applications',
      subtitle: 'Tools connected to your QMH workspace',
      filtered: '{{shown}} of {{total}}',
      available: '{{count}} available',
      noMatches: 'No applications match “{{query}}”.',
      clearSearch: 'Clear search',
    },
    card: {
      comingSoonTitle: 'This app is not available in the current beta yet',
      lockedTitle: 'Only workspace owners and admins can open Administration',
      ownersAndAdmins: 'Owners & admins',
      restricted: 'Restricted',
      notOpened: 'Not opened yet',
      open: 'Open',
    },
    status: {
      inProduction: 'In production',
      active: 'Active',
      comingSoon: 'Coming soon',
    },
    updates: {
      title: 'Needs your attention',
      subtitle: 'Items waiting on you across your applications',
      newCount_one: '{{count}} new',
      newCount_other: '{{count}} new',
      none: 'Nothing needs your attention right now.',
      review: 'Review',
      items: {
        inventoryStock: {
          app: 'Inventory',
          title_one: '{{count}} product needs restocking',
          title_other: '{{count}} products need restocking',
          detail: '{{low}} running low and {{out}} out of stock.',
        },
      },
    },
    activity: {
      title: 'Recent activity',
      subtitle: 'Stored on this device',
      clearTitle: 'Clear activity',
      clearLabel: 'Clear recent activity',
      opened: 'Opened {{app}}',
      emptyTitle: 'No recent activity',
      emptyBody: 'Applications you open will appear here.',
    },
    news: {
      badge: 'What’s new',
      title: 'Inventory analytics is now available',
      body: 'Review stock risk, category performance and AI recommendations from the Statistics module.',
      action: 'Open Inventory',
    },
    apps: {
      ecommerce: {
        name: 'E-commerce Website',
        description: 'Manage the digital storefront, product discovery and online shopping experience.',
        features: ['Online catalog', 'Orders', 'Customer checkout'],
      },
      crm: {
        name: 'CRM System',
        description: 'Organize customers, sales opportunities and every commercial relationship.',
        features: ['Customer profiles', 'Sales pipeline', 'Follow-ups'],
      },
      inventory: {
        name: 'Inventory Management',
        description: 'Control products, serials, stock movements, receiving and warehouse operations.',
        features: ['Live stock', 'Serial tracking', 'Receiving'],
      },
      admin: {
        name: 'Administration',
        description: 'Manage the members of your workspace, their roles and invitations.',
        features: ['Members', 'Roles'],
      },
    },
  },
  accountMenu: {
    open: 'Open user menu',
    displaySettings: 'Display settings',
    administration: 'Administration',
    signOut: 'Sign out',
    signingOut: 'Signing out…',
  },
};
