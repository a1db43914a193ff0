// What the shell may use of audits; everything else stays inside.
// Screens are handed out as loaders, so each stays a chunk of its own, fetched when it is first opened.
export const loadAuditSection = () => import('./section/AuditSection').then((module) => module.AuditSection);
export const loadInventoryAuditPage = () => import('./classic/page/InventoryAuditPage').then((module) => module.InventoryAuditPage);
