import type { AuthContextValue } from '../AuthContext';
import type { AuthUser } from '../AuthUser';

/** The auth provider's value for a user, or for nobody, with every action doing nothing. */
export function authContextValue(user: AuthUser | null, fields: Partial<AuthContextValue> = {}): AuthContextValue {
  const nothing = async () => undefined;
  return {
    user,
    isAuthenticated: user !== null,
    isLoading: false,
    isRestoring: false,
    error: null,
    clearError: () => undefined,
    newPasswordRequired: false,
    pendingUsername: null,
    login: nothing,
    completeNewPassword: nothing,
    requestPasswordReset: nothing,
    confirmPasswordReset: nothing,
    logout: nothing,
    refreshTokens: nothing,
    handleSessionExpiration: () => undefined,
    setHasUnsavedWork: () => undefined,
    ...fields,
  };
}
