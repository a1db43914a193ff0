import { createContext } from 'react';
import type { AuthUser } from './AuthUser';

export interface AuthContextValue {
  user: AuthUser | null;
  isAuthenticated: boolean;
  isLoading: boolean;
  /** True from start until the stored session is restored or found missing; no screen can be chosen before. */
  isRestoring: boolean;
  error: Error | null;
  clearError: () => void;
  newPasswordRequired: boolean;
  pendingUsername: string | null;
  /** Never rejects: the outcome is in `user`, `error` or `newPasswordRequired`. */
  login: (username: string, password: string) => Promise<void>;
  /** Never rejects. */
  completeNewPassword: (newPassword: string, username: string) => Promise<void>;
  /** Records the failure in `error` and rejects with it. */
  requestPasswordReset: (username: string) => Promise<void>;
  /** Records the failure in `error` and rejects with it. */
  confirmPasswordReset: (username: string, code: string, newPassword: string) => Promise<void>;
  logout: () => Promise<void>;
  /**
   * Refreshes the tokens and reads the user's groups again from the new ID token, so a role the service has
   * just given shows at once. Never rejects: when the refresh fails the user stays as they were.
   */
  refreshTokens: () => Promise<void>;
  handleSessionExpiration: () => void;
  setHasUnsavedWork: (flag: boolean) => void;
}

export const AuthContext = createContext<AuthContextValue | null>(null);
