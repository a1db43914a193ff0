type Id = string | number;

const V1 = '/api/v1';

/** The REST paths of the business service. Builders insert ids unchanged; callers encode them. */
export const API_ENDPOINTS = {
  health: '/health',
  root: '/',

  products: {
    list: `${V1}/products`,
    create: `${V1}/products`,
    get: (id: Id) => `${V1}/products/${id}`,
    update: (id: Id) => `${V1}/products/${id}`,
    delete: (id: Id) => `${V1}/products/${id}`,
    inventoryIntake: `${V1}/inventory/intake`,
    uploadUrl: (id: Id) => `${V1}/products/${id}/upload-url`,
    images: (id: Id) => `${V1}/products/${id}/images`,
  },

  productCategories: {
    list: `${V1}/categories`,
    create: `${V1}/categories`,
    get: (id: Id) => `${V1}/categories/${id}`,
    update: (id: Id) => `${V1}/categories/${id}`,
    delete: (id: Id) => `${V1}/categories/${id}`,
    imageUploadUrl: (id: Id) => `${V1}/categories/${id}/upload-url`,
    image: (id: Id) => `${V1}/categories/${id}/images`,
  },

  statistics: {
    daily: `${V1}/statistics/daily`,
    revenueTrend: `${V1}/statistics/revenue-trend`,
    sales: `${V1}/statistics/sales`,
    products: `${V1}/statistics/products`,
    revenue: `${V1}/statistics/revenue`,
    inventory: `${V1}/statistics/inventory`,
    inventorySummary: `${V1}/statistics/inventory/summary`,
    invoiceSummary: `${V1}/statistics/invoices/summary`,
    categories: `${V1}/statistics/categories`,
    overview: `${V1}/statistics/overview`,
  },

  invoices: {
    list: `${V1}/invoices`,
    create: `${V1}/invoices`,
    get: (id: Id) => `${V1}/invoices/${id}`,
    update: (id: Id) => `${V1}/invoices/${id}`,
    delete: (id: Id) => `${V1}/invoices/${id}`,
    updateStatus: (id: Id) => `${V1}/invoices/${id}/status`,
    recordPayment: (id: Id) => `${V1}/invoices/${id}/payments`,
    email: (id: Id) => `${V1}/invoices/${id}/email`,
    pdf: (id: Id) => `${V1}/invoices/${id}/pdf`,
    updatePayment: (id: Id, paymentId: Id) => `${V1}/invoices/${id}/payments/${paymentId}`,
    deletePayment: (id: Id, paymentId: Id) => `${V1}/invoices/${id}/payments/${paymentId}`,
    paymentReceipt: (id: Id, paymentId: Id) => `${V1}/invoices/${id}/payments/${paymentId}/receipt`,
    linkedReturns: (id: Id) => `${V1}/invoices/${id}/returns`,
    taxZones: `${V1}/invoice-tax-zones`,
    customItems: `${V1}/invoice-custom-items`,
  },

  returns: {
    list: `${V1}/returns`,
    create: `${V1}/returns`,
    get: (id: Id) => `${V1}/returns/${id}`,
    delete: (id: Id) => `${V1}/returns/${id}`,
    status: (id: Id) => `${V1}/returns/${id}/status`,
    lookup: `${V1}/returns/lookup`,
    exchange: `${V1}/returns/exchange`,
  },

  images: {
    confirm: (id: Id) => `${V1}/products/${id}/images`,
    deleteAll: (id: Id) => `${V1}/products/${id}/images`,
    uploadUrl: (id: Id) => `${V1}/products/${id}/upload-url`,
    delete: (id: Id, key: string) => `${V1}/products/${id}/images/${key}`,
  },

  accounting: {
    dashboard: `${V1}/accounting/dashboard`,
    transactions: {
      list: `${V1}/journal-entries`,
      create: `${V1}/journal-entries`,
      get: (id: Id) => `${V1}/journal-entries/${id}`,
      update: (id: Id) => `${V1}/journal-entries/${id}`,
      delete: (id: Id) => `${V1}/journal-entries/${id}`,
      reverse: (id: Id) => `${V1}/journal-entries/${id}/reverse`,
      post: (id: Id) => `${V1}/journal-entries/${id}/post`,
    },
    accounts: {
      list: `${V1}/accounts`,
      create: `${V1}/accounts`,
      get: (id: Id) => `${V1}/accounts/${id}`,
      update: (id: Id) => `${V1}/accounts/${id}`,
      delete: (id: Id) => `${V1}/accounts/${id}`,
      deactivate: (id: Id) => `${V1}/accounts/${id}/deactivate`,
    },
    categories: {
      list: `${V1}/accounting/categories`,
      create: `${V1}/accounting/categories`,
      get: (id: Id) => `${V1}/accounting/categories/${id}`,
      update: (id: Id) => `${V1}/accounting/categories/${id}`,
      delete: (id: Id) => `${V1}/accounting/categories/${id}`,
    },
    fiscal: {
      periods: `${V1}/fiscal/periods`,
      period: (id: Id) => `${V1}/fiscal/periods/${id}`,
      closePeriod: (id: Id) => `${V1}/fiscal/periods/${id}/close`,
      years: `${V1}/fiscal/years`,
      year: (id: Id) => `${V1}/fiscal/years/${id}`,
    },
    reports: {
      profitLoss: `${V1}/reports/profit-and-loss`,
      balanceSheet: `${V1}/reports/balance-sheet`,
      taxSummary: `${V1}/accounting/reports/tax-summary`,
    },
  },

  reports: {
    inventory: `${V1}/reports/inventory`,
    invoicesSummary: `${V1}/reports/invoices`,
    invoicesDetail: `${V1}/reports/invoices/detail`,
    returnsExchanges: `${V1}/reports/returns`,
  },

  customers: {
    list: `${V1}/customers`,
    create: `${V1}/customers`,
    search: `${V1}/customers`,
    get: (id: Id) => `${V1}/customers/${id}`,
    update: (id: Id) => `${V1}/customers/${id}`,
    delete: (id: Id) => `${V1}/customers/${id}`,
  },

  representatives: {
    list: `${V1}/representatives`,
    create: `${V1}/representatives`,
    search: `${V1}/representatives`,
    get: (id: Id) => `${V1}/representatives/${id}`,
    update: (id: Id) => `${V1}/representatives/${id}`,
    delete: (id: Id) => `${V1}/representatives/${id}`,
  },

  users: {
    list: `${V1}/users/`,
    create: `${V1}/users`,
    get: (id: Id) => `${V1}/users/${id}`,
    update: (id: Id) => `${V1}/users/${id}`,
    delete: (id: Id) => `${V1}/users/${id}`,
    me: `${V1}/users/me`,
    updateMe: `${V1}/users/me`,
    changePassword: `${V1}/users/me/change-password`,
    memberships: (id: Id) => `${V1}/users/${id}/memberships`,
    enable: (id: Id) => `${V1}/users/${id}/enable`,
    disable: (id: Id) => `${V1}/users/${id}/disable`,
    groups: `${V1}/users/groups`,
    addGroup: (id: Id) => `${V1}/users/${id}/groups`,
    removeGroup: (id: Id, group: string) => `${V1}/users/${id}/groups/${group}`,
    workspaceMembers: (id: Id) => `${V1}/workspaces/${id}/members`,
  },

  transit: {
    locations: {
      list: `${V1}/transit/locations`,
      create: `${V1}/transit/locations`,
      get: (id: Id) => `${V1}/transit/locations/${id}`,
      rename: (id: Id) => `${V1}/transit/locations/${id}`,
      delete: (id: Id) => `${V1}/transit/locations/${id}`,
    },
    balances: `${V1}/transit/balances`,
    movements: `${V1}/transit/movements`,
    move: `${V1}/transit/move`,
  },

  audits: {
    list: `${V1}/audits`,
    create: `${V1}/audits`,
    get: (id: Id) => `${V1}/audits/${id}`,
    submitScan: (id: Id) => `${V1}/audits/${id}/submit-scan`,
    markMissing: (id: Id) => `${V1}/audits/${id}/mark-missing`,
    complete: (id: Id) => `${V1}/audits/${id}/complete`,
    cancel: (id: Id) => `${V1}/audits/${id}/cancel`,
    counts: (id: Id) => `${V1}/audits/${id}/counts`,
  },

  stockMovements: {
    list: `${V1}/stock-movements`,
  },

  waivers: {
    list: `${V1}/waivers`,
    get: (id: Id) => `${V1}/waivers/${id}`,
    signature: (id: Id) => `${V1}/waivers/${id}/signature`,
    void: (id: Id) => `${V1}/waivers/${id}/void`,
  },

  catalog: {
    lookup: `${V1}/catalog/lookup`,
  },

  /** The storefront's public interface of one site, read without sign-in. */
  publicSites: {
    site: (workspaceSlug: Id, siteSlug: Id) => `${V1}/public/${workspaceSlug}/sites/${siteSlug}`,
  },

  sites: {
    list: `${V1}/sites`,
    create: `${V1}/sites`,
    get: (id: Id) => `${V1}/sites/${id}`,
    update: (id: Id) => `${V1}/sites/${id}`,
    delete: (id: Id) => `${V1}/sites/${id}`,
    clone: (id: Id) => `${V1}/sites/${id}/clone`,
    status: (id: Id) => `${V1}/sites/${id}/status`,
    products: (id: Id) => `${V1}/sites/${id}/products`,
    productsSummary: (id: Id) => `${V1}/sites/${id}/products/summary`,
    product: (id: Id, productId: Id) => `${V1}/sites/${id}/products/${productId}`,
    productsBulk: (id: Id) => `${V1}/sites/${id}/products/bulk`,
    collections: (id: Id) => `${V1}/sites/${id}/collections`,
    collectionsPreview: (id: Id) => `${V1}/sites/${id}/collections/preview`,
    collection: (id: Id, collectionId: Id) => `${V1}/sites/${id}/collections/${collectionId}`,
  },

  activityLog: {
    list: `${V1}/activity-log`,
  },

  workspaces: {
    list: `${V1}/workspaces`,
    create: `${V1}/workspaces`,
    profile: (id: Id) => `${V1}/workspaces/${id}`,
    update: (id: Id) => `${V1}/workspaces/${id}`,
    availability: `${V1}/workspaces/availability`,
    logo: (id: Id) => `${V1}/workspaces/${id}/logo`,
    logoUploadUrl: (id: Id) => `${V1}/workspaces/${id}/logo/upload-url`,
  },

  locations: {
    list: `${V1}/locations`,
    create: `${V1}/locations`,
    update: (id: Id) => `${V1}/locations/${id}`,
    primary: (id: Id) => `${V1}/locations/${id}/primary`,
    archive: (id: Id) => `${V1}/locations/${id}/archive`,
    restore: (id: Id) => `${V1}/locations/${id}/restore`,
    transfers: `${V1}/locations/transfers`,
  },

  members: {
    list: (id: Id) => `${V1}/workspaces/${id}/members`,
    add: (id: Id) => `${V1}/workspaces/${id}/members`,
    invitations: (id: Id) => `${V1}/workspaces/${id}/invitations`,
    invitation: (id: Id, invitationId: Id) => `${V1}/workspaces/${id}/invitations/${invitationId}`,
    invitationResend: (id: Id, invitationId: Id) => `${V1}/workspaces/${id}/invitations/${invitationId}/resend`,
  },
} as const;
