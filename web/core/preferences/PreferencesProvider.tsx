import { Suspense, useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { readStoredLanguage, type Language } from '../i18n/language';
import { applyLanguage, LANGUAGE_EVENT } from './applyLanguage';
import { applyScale } from './applyScale';
import { lazyDisplaySettingsDialog } from './lazyDisplaySettingsDialog';
import { isDisplayScale, readStoredScale, SCALE_EVENT, type DisplayScale } from './displayScale';
import { PreferencesContext, type DisplayPreferences } from './PreferencesContext';
import { saveLanguage, saveScale, saveTheme } from './preferenceSetters';
import { applyTheme, readStoredTheme, THEME_EVENT, type Theme } from './theme';
import { zoomShortcut } from './zoomShortcut';

const { Component: DisplaySettingsDialog } = lazyDisplaySettingsDialog;

export function PreferencesProvider({ children }: { children: ReactNode }) {
  const [scale, setScaleState] = useState<DisplayScale>(readStoredScale);
  const [theme, setThemeState] = useState<Theme>(readStoredTheme);
  const [language, setLanguageState] = useState<Language>(readStoredLanguage);
  const [dialogOpen, setDialogOpen] = useState(false);
  // The refs follow the events, not the renders: shortcuts pressed before the next render step from the newest scale.
  const scaleRef = useRef(scale);
  const themeRef = useRef(theme);

  useEffect(() => {
    void applyScale(readStoredScale());
    applyTheme(readStoredTheme());
    applyLanguage(readStoredLanguage());
  }, []);

  // The setters only store, apply and announce; state follows the events, whoever sends them.
  useEffect(() => {
    const onScale = (event: Event) => {
      const detail = (event as CustomEvent).detail;
      if (!isDisplayScale(detail)) return;
      scaleRef.current = detail;
      setScaleState(detail);
    };
    const onTheme = (event: Event) => {
      const detail = (event as CustomEvent).detail;
      if (detail !== 'light' && detail !== 'dark') return;
      themeRef.current = detail;
      setThemeState(detail);
    };
    const onLanguage = (event: Event) => {
      const detail = (event as CustomEvent).detail;
      if (detail === 'en' || detail === 'es') setLanguageState(detail);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      const next = zoomShortcut(event, scaleRef.current);
      if (next === null) return;
      event.preventDefault();
      if (next !== scaleRef.current) saveScale(next);
    };
    window.addEventListener(SCALE_EVENT, onScale);
    window.addEventListener(THEME_EVENT, onTheme);
    window.addEventListener(LANGUAGE_EVENT, onLanguage);
    window.addEventListener('keydown', onKeyDown);
    return () => {
      window.removeEventListener(SCALE_EVENT, onScale);
      window.removeEventListener(THEME_EVENT, onTheme);
      window.removeEventListener(LANGUAGE_EVENT, onLanguage);
      window.removeEventListener('keydown', onKeyDown);
    };
  }, []);

  const toggleTheme = useCallback(() => saveTheme(themeRef.current === 'dark' ? 'light' : 'dark'), []);
  const openDisplaySettings = useCallback(() => setDialogOpen(true), []);
  const closeDisplaySettings = useCallback(() => setDialogOpen(false), []);

  const value = useMemo<DisplayPreferences>(
    () => ({
      scale,
      setScale: saveScale,
      theme,
      setTheme: saveTheme,
      toggleTheme,
      language,
      setLanguage: saveLanguage,
      openDisplaySettings,
    }),
    [scale, theme, language, toggleTheme, openDisplaySettings],
  );

  return (
    <PreferencesContext.Provider value={value}>
      {children}
      {dialogOpen && (
        <Suspense fallback={null}>
          <DisplaySettingsDialog
            scale={scale}
            onChange={saveScale}
            theme={theme}
            onThemeChange={saveTheme}
            onClose={closeDisplaySettings}
          />
        </Suspense>
      )}
    </PreferencesContext.Provider>
  );
}
