import { useMemo } from 'react';
import { useAuth } from '../auth/useAuth';
import type { DocumentBrand } from '../branding/DocumentBrand';
import { usePreferences } from '../preferences/usePreferences';
import { useRole } from '../roles/useRole';
import { useWorkspace } from '../workspace/useWorkspace';
import type { AccountSummary } from './AccountSummary';
import { activeOrOnlyWorkspace } from './activeOrOnlyWorkspace';
import { ROLE_LABELS } from './roleLabels';
import { titleCase } from './titleCase';
import { useWorkspaceProfile } from './useWorkspaceProfile';
import { workspaceBrand } from './workspaceBrand';

/** The record about the signed-in user that every shell and suite application receives; stable while nothing in it changes. */
export function useAccountSummary(): AccountSummary {
  const { user, logout } = useAuth();
  const { role } = useRole();
  const preferences = usePreferences();
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const workspace = activeOrOnlyWorkspace(workspaces, activeWorkspaceId);
  const { profile, logo } = useWorkspaceProfile(workspace?.id);

  const businessName = profile?.business_name?.trim() ? profile.business_name : workspace?.name;
  const brand = useMemo<DocumentBrand | undefined>(() => {
    if (profile) return workspaceBrand(profile, logo);
    return businessName ? { name: businessName, details: [] } : undefined;
  }, [profile, logo, businessName]);

  const openDisplaySettings = preferences?.openDisplaySettings;
  const theme = preferences?.theme;
  const setTheme = preferences?.setTheme;
  const language = preferences?.language;
  const setLanguage = preferences?.setLanguage;

  return useMemo(() => {
    const summary: AccountSummary = {
      name: titleCase(user?.name?.trim() || user?.username?.trim() || '') || 'Account',
      role: ROLE_LABELS[role] ?? role,
      onLogout: logout,
    };
    if (user?.email) summary.email = user.email;
    if (businessName) summary.businessName = businessName;
    if (brand) summary.brand = brand;
    if (openDisplaySettings) summary.onOpenDisplaySettings = openDisplaySettings;
    if (theme) summary.theme = theme;
    if (setTheme) summary.onThemeChange = setTheme;
    if (language) summary.language = language;
    if (setLanguage) summary.onLanguageChange = setLanguage;
    return summary;
  }, [user, role, businessName, brand, logout, openDisplaySettings, theme, setTheme, language, setLanguage]);
}
