import { BrowserRouter } from 'react-router-dom';
import { PreferencesProvider } from '../core/preferences/PreferencesProvider';
import { StartScreen } from './StartScreen';

export function App() {
  return (
    <BrowserRouter>
      <PreferencesProvider>
        <StartScreen />
      </PreferencesProvider>
    </BrowserRouter>
  );
}
