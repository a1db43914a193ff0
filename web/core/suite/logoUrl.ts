/** The product logo the suite shell shows, served from the app's public folder. */
export const LOGO_URL = '/logo.svg';
