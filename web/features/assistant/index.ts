// What the shell may use of the assistant; everything else stays inside.
export { AssistantPanel } from './AssistantPanel';
