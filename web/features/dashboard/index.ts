// What the shell may use of the dashboard; everything else stays inside.
// The screen is handed out as a loader, so it stays a chunk of its own, fetched when it is first opened.
export const loadDashboardSection = () => import('./section/DashboardSection').then((module) => module.DashboardSection);
