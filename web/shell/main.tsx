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

// The stored language's dictionary comes first; the page document's splash shows meanwhile. The sign-in page's
// code and the stored session, which the route table waits on to know its screen, are read beside it rather than
// after the first render; the session's restore then finds the host's answers in or on their way.
const dictionaryReady = initDefaultI18n();
if (window.location.pathname === '/') void loginScreen.prefetch();
void sessionTokenStore.hasTokens().catch(() => undefined);
installGlobalBuffer();
installNativeFetch();
installNumberInputHelper();

void dictionaryReady.then(() =>
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <App />
    </StrictMode>,
  ),
);
