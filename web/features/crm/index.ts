// What the shell may use of the CRM; everything else stays inside.
export { CrmApp } from './app/CrmApp';
