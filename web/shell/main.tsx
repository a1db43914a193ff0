import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../styles/index.css';
import { API_CONFIG } from '../core/api/apiConfig';
import { sessionTokenStore } from '../core/auth/sessionTokenStore';
import { BUILD_SETTINGS } from '../core/config/buildSettings';
import { installNativeFetch } from '../core/host/nativeFetch';
import { initDefaultI18n } from '../core/i18n/initDefaultI18n';
import { App } from './App';
import { loginScreen } from './routeScreens';
import { installGlobalBuffer } from './installGlobalBuffer';
import { installNumberInputHelper } from './installNumberInputHelper';

console.debug('[QMH][shell] API base URL:', `${API_CONFIG.baseURL} (${BUILD_SETTINGS.apiBaseUrl})`);
console.debug('[QMH][inventory-app] API base URL:', BUILD_SETTINGS.apiBaseUrl);
console.debug('[QMH][crm-app] API base URL:', BUILD_SETTINGS.apiBaseUrl);

// The stored language's dictionary and whether a session is stored come first; the page document's splash shows
// meanwhile. Knowing there is no session, the first render is the sign-in page rather than the restore's splash;
// its code is fetched beside them. A store that cannot answer leaves the question to the session's restore.
const dictionaryReady = initDefaultI18n();
if (window.location.pathname === '/') void loginScreen.prefetch();
const sessionAnswered = sessionTokenStore.hasTokens().catch(() => undefined);
installGlobalBuffer();
installNativeFetch();
installNumberInputHelper();

void Promise.all([dictionaryReady, sessionAnswered]).then(() =>
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <App />
    </StrictMode>,
  ),
);
