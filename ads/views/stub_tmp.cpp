namespace ads {}
