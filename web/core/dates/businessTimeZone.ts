/** The business runs on US Eastern time, whatever the computer's own zone. */
export const BUSINESS_TIME_ZONE = 'America/New_York';
